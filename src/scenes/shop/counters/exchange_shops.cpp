/*
 * Runs two counters that differ in how they recover from a purchase. The exchange page stays open:
 * its side tabs refill one shelf, and a TabBalance follows the reply. The event shop has a single
 * shelf and is requested and built again after a purchase, which renews its stock and balances. In
 * both, a tapped row goes through the buy window to the purchase request, and showGoods then
 * presents what arrived.
 */
#include "core/game_state.hpp"
#include "scenes/common/rewards/result_windows.hpp"
#include "scenes/common/rewards/reward_window.hpp"
#include "scenes/shop/counters/buy_window.hpp"
#include "scenes/shop/counters/counters.hpp"
#include "scenes/shop/counters/product_card.hpp"
#include "scenes/shop/counters/tab_balance.hpp"
#include "scenes/shop/page_parts.hpp"
#include "scenes/shop/shop_scene.hpp"
#include "toolkit/press.hpp"

namespace torva::shop {
namespace {

constexpr GridShape shelves{.bar = scrollbar::normal};
constexpr double currencyPitch = 75;

/// One window for each kind of thing that came, one above the other.
void showGoods(Owner owner, const Reply& reply) {
    if (!reply["equipstatus"].empty()) makeEquipWindow(owner, reply["equipstatus"], {.text = "獲得"});
    // Without new_items in the reply, item_data is ignored: the empty record put in its place is
    // passed over by the loop below.
    const Record items = reply["new_items"].present() ? reply["item_data"] : Record();
    for (const Record& goods : {items, reply["new_chara"], reply["new_fairy"]})
        if (!goods.empty()) makeRewardWindow(owner, goods);
}

class ExchangePage {
public:
    ExchangePage(const SubPage& page, const Record& tabs) : page_(page) {
        // With no tabs the page stays bare: no shelf is filled and no balance is shown.
        if (tabs.empty()) return;
        addSideTabs(page.list.parent(), tabs, [this](const Record& tab) { showExchangeShopList(tab); }).select(0);
    }

private:
    void showExchangeShopList(const Record& tab) {
        // Reads the held amount afresh for the tab's own currency, so sums followed on another tab
        // do not carry over.
        balance_.show(page_.header, tab["cost_item"].integer());
        page_.list.removeChildren();
        fillGrid(page_.list, shelves, tab["product_data"].values(), [this](Group cell, const Record& row) {
            const ShelfCard card(cell, exchangeProduct(row));
            if (row["is_close"].isSet()) card.lock(guildLockText(row));
            // A locked card takes the tap too, so that offer can answer it with the reason.
            Push(cell, [this, row] { offer(row); });
        });
    }

    void offer(const Record& row) {
        if (refuseIfLocked(row)) return;
        makeShopBuyWindow(page_.list, exchangeProduct(row), [this, row](int count) {
            buyInExchange(page_.list, row, count, [this](const Reply& reply) {
                // The shelf is not redrawn after a purchase; the balance is the part of the page
                // that changes.
                balance_.follow(reply["new_items"]);
                showGoods(page_.list, reply);
            });
        });
    }

    SubPage page_;
    TabBalance balance_;
};

// The scene owns the window, the request and the reward windows, because openEventShop replaces
// the page on which the card lies.
void offerEventProduct(ShopScene& scene, const Record& row) {
    makeShopBuyWindow(scene, eventProduct(row), [&scene, row](int count) {
        buyInEventShop(scene, row, count, [&scene](const Reply& reply) {
            showGoods(scene, reply);
            openEventShop(scene);
        });
    });
}

void showEventShopList(ShopScene& scene, const SubPage& page, const Record& shopmaster) {
    Point position;
    // Each currency is listed once, however many products cost it. The second balance stands 75 to
    // the right of the first, the third 150.
    for (const int item : distinctCurrencies(shopmaster["cost_item"])) {
        addBalance(page.header, item, itemCount(item), position, 50);
        position.x += currencyPitch;
    }
    fillGrid(page.list, shelves, shopmaster["product_data"].values(), [&scene](Group cell, const Record& row) {
        const ShelfCard card(cell, eventProduct(row));
        // Unlike in the exchange, a locked or sold-out card gets no press at all. A locked card
        // with stock left still shows the number beside its opening date.
        const bool locked = row["is_close"].isSet();
        const int left = row["count"].integer();
        if (locked) card.lock(shortDate(row["start_time"].integer64()) + "開放");
        // At zero the icon turns grey and no stock line is written.
        left > 0 ? card.showStock(left) : card.greyIcon();
        if (!locked && left > 0) Push(cell, [&scene, row] { offerEventProduct(scene, row); });
    });
}

} // namespace

void openExchangeShop(ShopScene& scene) {
    requestExchangeList(scene, scene.whenListed([&scene](const Reply& reply) {
        const SubPage page = scene.makeShopSubPage();
        page.list.attach<ExchangePage>(page, reply["tab_data"]);
    }));
}

void openEventShop(ShopScene& scene) {
    requestEventList(scene, scene.whenListed([&scene](const Reply& reply) {
        // The page's background comes from the reply, so it can be made only once the list is
        // there.
        showEventShopList(scene, scene.makeShopSubPage(reply["bgimg"].text()), reply["shopmaster"]);
    }));
}

} // namespace torva::shop
