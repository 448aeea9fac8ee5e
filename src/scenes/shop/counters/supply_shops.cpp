/*
 * Runs the coin trade and the glow shop through one flow, with a SupplyCounter holding what
 * differs between them. Each open function requests its list, makes the page and lets stockShelves
 * fill it; a tap leads through offer and the buy window to the counter's own request. After the
 * reply the counter is opened again, so nothing on the page has to follow the purchase.
 */
#include "core/game_state.hpp"
#include "core/text_table.hpp"
#include "scenes/common/rewards/reward_window.hpp"
#include "scenes/shop/counters/buy_window.hpp"
#include "scenes/shop/counters/counters.hpp"
#include "scenes/shop/counters/product_card.hpp"
#include "scenes/shop/page_parts.hpp"
#include "scenes/shop/shop_scene.hpp"
#include "toolkit/button.hpp"
#include "toolkit/press.hpp"

#include <fmt/format.h>

namespace torva::shop {
namespace {

constexpr int nextRenewalText = 6042;

/// A counter that sells items from one list, and is fetched anew after every purchase.
struct SupplyCounter {
    Product (*productOf)(const Record& row);
    void (*buy)(Owner owner, const Record& row, int count, OnReply onBought);
    std::string_view shownGoods; ///< The field of a purchase's reply that the reward window lists.
    void (*reopen)(ShopScene& scene);
};

// These live as long as the program, so the callbacks may hold a counter by reference long after
// the page is gone.
constexpr SupplyCounter coinTrade{coinTradeProduct, buyInCoinTrade, "new_items", openCoinTradeShop};
constexpr SupplyCounter glowShop{glowProduct, buyInGlowShop, "item_data", openGlowShop};

void offer(ShopScene& scene, const SupplyCounter& counter, const Record& row) {
    // The scene is the owner because reopening replaces the page, while the reward window should
    // stay.
    makeShopBuyWindow(scene, counter.productOf(row), [&scene, &counter, row](int count) {
        counter.buy(scene, row, count, [&scene, &counter](const Reply& reply) {
            const Record goods = reply[counter.shownGoods];
            // The field to show may be filled without new_items, or be empty; the window appears
            // only when new_items is there and the field holds something.
            if (reply["new_items"].present() && !goods.empty()) makeRewardWindow(scene, goods);
            counter.reopen(scene);
        });
    });
}

void stockShelves(ShopScene& scene, const SupplyCounter& counter, Group list, const std::vector<Record>& rows) {
    fillGrid(list, {}, rows, [&](Group cell, const Record& row) {
        // The card object is dropped at once; what it drew stays in the cell, and no later call
        // needs it since the shelf is rebuilt.
        ShelfCard(cell, counter.productOf(row), {.baseHide = true, .nameWidth = 70, .priceWidth = 40});
        // The press comes after this function has returned, so the row is captured by value.
        Push(cell, [&scene, &counter, row] { offer(scene, counter, row); });
    });
}

void addRenewalPlate(Group header, const Record& hour) {
    // An hour of 5 reads 5：00：00 after the text.
    const std::string label = fmt::format("{}　{}：00：00", getTextData(nextRenewalText), hour.text());
    // Used as a plate only: no press is attached.
    makeGeneralButton(header, "image/ui/Adventure_Bass.png", label, {.size = 11}).at(85, 0);
}

} // namespace

void openCoinTradeShop(ShopScene& scene) {
    requestCoinTradeList(scene, scene.whenListed([&scene](const Reply& reply) {
        const SubPage page = scene.makeShopSubPage();
        // The plate is left out when the reply names no next renewal.
        if (reply["next_time"].present()) addRenewalPlate(page.header, reply["next_time"]);
        stockShelves(scene, coinTrade, page.list, coinTradeLineup(reply.data()));
    }));
}

void openGlowShop(ShopScene& scene) {
    requestGlowList(scene, scene.whenListed([&scene](const Reply& reply) {
        const SubPage page = scene.makeShopSubPage();
        const int item = reply["cost_item"].integer();
        // Two items count as one purse here: 30 of the first and 12 of the second show as 42
        // beside the first one's icon.
        addBalance(page.header, item, itemCount(item) + itemCount(reply["cost_item2"].integer()));
        stockShelves(scene, glowShop, page.list, inShelfOrder(reply["shopmaster"]));
    }));
}

} // namespace torva::shop
