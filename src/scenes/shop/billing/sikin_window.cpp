/*
 * Runs the purchase from a popup: the server's list fills a grid of cards, a card opens a
 * confirmation, and its button calls `buy`. A test build asks the server for the grant directly,
 * any other hands over to `Checkout::prodectCharge`. Popup, window and row travel by value in the
 * press handlers, as there is no object to keep them.
 */
#include "scenes/shop/billing/sikin_window.hpp"

#include "core/layers.hpp"
#include "core/request.hpp"
#include "scenes/common/charge_bonus.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/shop/billing/checkout.hpp"
#include "scenes/shop/billing/crystal_offer.hpp"
#include "scenes/shop/page_parts.hpp"
#include "scenes/shop/requests.hpp"
#include "toolkit/button.hpp"
#include "toolkit/popup.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>

namespace torva::shop {
namespace {

constexpr GridShape priceGrid{.left = -236, .cell = {118, 126}, .window = {0, -131, 480, 262}};

void buy(Popup popup, Group confirmation, const Record& row) {
    const StoreGoods goods{StoreKind::Crystals, row["no"].integer()};
    // The checkout works with list positions, so the row's number is converted first. This way
    // returns with both windows still open.
    if (!isTestBuild()) return checkout().prodectCharge(listPositionOf(goods));
    // `Checkout::deliver` takes no part in this grant, so the menu, the first payment and the
    // notice are dealt with here. The windows stay until the reply has come.
    requestTestGrant(goods, [popup, confirmation](const Reply&) {
        makeGlobalMenuUpdate();
        noteFirstPayment();
        confirmation.remove();
        popup.remove();
        makeNoticeWindow(testPurchaseText);
    });
}

void confirm(Popup popup, const Record& row) {
    // Placed on a layer of its own and not inside the popup, which is why `buy` removes the two
    // separately.
    const Group window = newGroup(layers().now_front).at(screen::center);
    const Action close = [window] { window.remove(); };
    touchOff(newRect(window, screen::width, screen::height).filled(black.withAlpha(0.3)));
    setImage(window, "image/ui/profile_win.png").sized(320, 180);
    Push(setImage(window, "image/ui/profile_back.png").at(152, -82), close);
    addCrystalSum(window, row);
    makeGeneralButton(window, "image/ui/btn_buy2.png", "キャンセル").at(-60, 52).onPress(close);
    makeGeneralButton(window, "image/ui/btn_buy1.png", "購入").at(60, 52).onPress([popup, window, row] {
        buy(popup, window, row);
    });
}

void showPrices(Popup popup, const std::vector<Record>& rows) {
    makeGrid(popup, priceGrid, std::ssize(rows), [&](Group card, int index) {
        setImage(card, "image/ui/Product_base.png");
        // Pictures are numbered from 1 by place in the list: the first row shows Sikin_1.png.
        setImage(card, fmt::format("image/ui/Sikin_{}.png", index + 1)).at(0, -18);
        addCrystalCaptions(card, rows[index], 28, 46);
        // The row is copied into the handler, because `rows` refers to a temporary vector that is
        // gone by the time a card is pressed.
        Push(card, [popup, row = rows[index]] { confirm(popup, row); });
    });
}

} // namespace

void sikinWindow() {
    const Popup popup = makePopupWindow({.width = 500, .height = 275});
    requestStoreList(popup, onSuccess([popup](const Reply& reply) {
                         // The crystals are expected at index 1 of the tabs and their type is not
                         // checked, whereas the store page goes by each tab's "type". `buy` then
                         // treats each row as crystals.
                         showPrices(popup, reply["tab_data"][1]["product_data"].values());
                     }));
}

} // namespace torva::shop
