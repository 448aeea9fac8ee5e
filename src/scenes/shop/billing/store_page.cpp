/*
 * Fills the shop's sub-page with the goods sold for money. `showStorePage` sets up the tabs, and
 * choosing one sends its products through `showStoreProductList` to the drawing function for their
 * kind. Packs and passes share `drawBundle` and are ordered by pressing the card, while crystals
 * pass through a confirmation window first. Both ways end in `Checkout::order`, which receives the
 * row as the server sent it.
 */
#include "scenes/shop/billing/store_page.hpp"

#include "core/text_table.hpp"
#include "scenes/common/windows/full_screen_window.hpp"
#include "scenes/shop/billing/checkout.hpp"
#include "scenes/shop/billing/crystal_offer.hpp"
#include "scenes/shop/page_parts.hpp"
#include "scenes/shop/shop_scene.hpp"
#include "toolkit/button.hpp"
#include "toolkit/content_list.hpp"
#include "toolkit/press.hpp"

#include <fmt/format.h>

namespace torva::shop {
namespace {

constexpr int remainingText = 10023;
constexpr Color stockYellow = rgb(255, 220, 0);
constexpr double priceY = 50;

// Shared by the three grids, so the visible area stays the same when the tab changes.
constexpr ControlRect listWindow{245, 34, 520, 280};
constexpr GridShape crystalGrid{.window = listWindow};
constexpr GridShape packGrid{.left = 50, .cell = {200, 132}, .columns = 2, .window = listWindow};
constexpr GridShape monthlyGrid{.left = 50, .cell = {200, 132}, .window = listWindow};

std::string chargeImage(const Record& name) {
    return "image/document/shop/charge/" + name.text() + ".png";
}

void addSaleMark(Group card, const Record& row) {
    if (row["sale_flag"].is(1)) placeBy(setImage(card, chargeImage(row["sale_image"])), row["sale_transition"]);
}

/// The card of a pack or a pass.
void drawBundle(Group card, StoreKind kind, const Record& row, bool onSale, Action showContents) {
    // Frame and picture are kept in variables because both have their look changed below when the
    // goods are not on sale.
    const Image frame = setImage(card, "image/ui/shop_pack.png");
    const Image picture = setImage(card, "image/document/shop/pack/" + row["img"].text() + ".png").at(0, -21);
    Push(setImage(card, "image/ui/shop_info.png").at(79, 47), std::move(showContents));
    addYenPrice(card, row, priceY);
    // Only a card on sale gets a press handler of its own. The information button was added before
    // this return, so the contents can be viewed either way.
    if (onSale) return Push(card, [kind, row] { checkout().order(kind, row); });
    frame.changeEffect();
    picture.changeEffect();
}

void addStockLine(Group card, const Record& gift) {
    const bool limited = gift["infinity_flag"].number() == 0;
    // Three digits need the smaller type: 99 is written at size 16, 100 at size 13. An unlimited
    // gift shows the sign for infinity at 16.
    const bool wide = limited && gift["rest_times"].number() >= 100;
    newPhrases(card, {{getTextData(remainingText)},
                      {limited ? gift["rest_times"].text() : "∞", wide ? 13.0 : 16.0, stockYellow},
                      {"回"},
                      {"　" + gift["close_time"].text() + "まで", 9}})
        .at(0, 28);
}

void showPacks(Group list, const Record& products) {
    fillGrid(list, packGrid, packLineup(products["giftmaster"]), [&](Group card, const Record& row) {
        // A pack comes from two places: `row` holds its picture, price and contents, and `gift`,
        // found under the row's "no", holds the remaining count and the closing time.
        const Record gift = products["shop"]["gift"][row["no"].integer()];
        drawBundle(card, StoreKind::Pack, row, gift["rest_times"].number() > 0,
                   [row, gift] { itemInfoAll(row["item"], gift["item_info"]); });
        addSaleMark(card, row);
        addStockLine(card, gift);
    });
}

void showPasses(Group list, const Record& products) {
    fillGrid(list, monthlyGrid, products["master"].values(), [&](Group card, const Record& row) {
        // A pass can be bought only while the player's entry under its "id" is 0; otherwise the
        // card is drawn as not on sale.
        drawBundle(card, StoreKind::Monthly, row, products["userdata"][row["id"].integer()].is(0),
                   [row] { itemInfoAll(row["reward"]); });
    });
}

void confirmCrystals(ShopScene& scene, const Record& row) {
    const FullScreenWindow window = openFullScreenWindow(
        {.onClosed = Owner(scene).bind([&scene] { scene.shopPurchase(tabNameOf(StoreKind::Crystals)); })});
    addCrystalSum(window, row, black);
    newCaption(window,
               fmt::format(fmt::runtime(inPlayersLanguage("＋希石{}個", "＋稀石{}個")), row["item"][1][2].text("0")),
               14)
        .at(0, 28);
    makeGeneralButton(window, "image/ui/btn_buy1.png", "購入").at(0, 75).onPress([row] {
        checkout().order(StoreKind::Crystals, row);
    });
}

void showCrystals(ShopScene& scene, Group list, const Record& products) {
    // Local to this call, so the press handler below takes its own copy of the row. The scene is
    // held by reference and has to outlive the cards.
    const std::vector<Record> rows = products.values();
    makeGrid(list, crystalGrid, std::ssize(rows), [&](Group card, int index) {
        const Record& row = rows[index];
        const std::string own = chargeImage(row["image"]);
        // The row's own picture is used if it is named and the check finds it. Otherwise the place
        // in the list decides: the third row falls back to crystal_3.png. The name is tested
        // first, so no check is made on a path built from a missing one.
        const bool pictured = row["image"].present() && setImageCheck(own);
        setImage(card, "image/ui/shop_pack2.png").scaledBy(0.85);
        setImage(card, pictured ? own : fmt::format("image/document/icon/crystal_{}.png", index + 1))
            .at(0, -18)
            .scaledBy(0.7);
        addSaleMark(card, row);
        addCrystalCaptions(card, row, 31, priceY);
        Push(card, [&scene, row] { confirmCrystals(scene, row); });
    });
}

void showStoreProductList(ShopScene& scene, Group list, const Record& products, StoreKind kind) {
    // The same group serves each tab in turn, so the cards of the previous one must go before new
    // ones are added.
    list.removeChildren();
    switch (kind) {
    case StoreKind::Crystals: return showCrystals(scene, list, products);
    case StoreKind::Pack: return showPacks(list, products);
    case StoreKind::Monthly: return showPasses(list, products);
    }
}

} // namespace

void showStorePage(ShopScene& scene, const Record& listing, std::string_view tab) {
    const Group list = scene.makeShopSubPage().list;
    const Record tabs = listing["tab_data"];
    // A listing without tabs carries its products at the top level, and they are taken to be
    // crystals whatever `tab` asks for.
    if (tabs.empty()) return showStoreProductList(scene, list, listing["product_data"], StoreKind::Crystals);

    const TabGroup group = addSideTabs(list.parent(), tabs, [&scene, list](const Record& chosen) {
        showStoreProductList(scene, list, chosen["product_data"], storeKindNamed(chosen["type"].text()));
    });
    for (int index = 0; const Record& each : tabs.values()) {
        // Tabs are selected by position, so the wanted type is matched while counting. If no type
        // matches, this loop selects nothing.
        if (each["type"].text() == tab) group.select(index);
        ++index;
    }
}

} // namespace torva::shop
