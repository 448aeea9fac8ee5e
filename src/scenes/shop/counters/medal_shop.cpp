/*
 * Sells for medals on a page that stays open from one purchase to the next. MedalPage fills its
 * shelf from the listing or from the selected side tab, and remembers that tab because the
 * purchase request needs it. A tap goes to offer, which checks stock and lock before the buy
 * window, and then to buy. The reply updates the balance and the tapped card in place, without
 * fetching the list again.
 */
#include "core/text_table.hpp"
#include "scenes/shop/counters/buy_window.hpp"
#include "scenes/shop/counters/counters.hpp"
#include "scenes/shop/counters/product_card.hpp"
#include "scenes/shop/counters/tab_balance.hpp"
#include "scenes/shop/page_parts.hpp"
#include "scenes/shop/shop_scene.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"

namespace torva::shop {
namespace {

constexpr int soldOutText = 6024;
constexpr int boughtText = 6025;
constexpr GridShape shelves{.window = {250, 30, 500, 290}, .bar = scrollbar::normal, .margin = 4};

class MedalPage {
public:
    MedalPage(const SubPage& page, MedalShop shop, const Record& listing) : page_(page), shop_(shop) {
        const Group frame = page.list.parent();
        if (const Record period = listing["shop_data"]; period.present())
            newCaption(frame, renewalLine(period["end_time"].integer64()), 11).anchored(anchor::left).at(115, 15);

        // A listing without tabs is used as a tab itself, so it must carry cost_item and
        // product_data at its top level.
        if (listing["tab_data"].empty())
            showMedalShopList(listing);
        else
            addSideTabs(frame, listing["tab_data"], [this](const Record& tab) { showMedalShopList(tab); }).select(0);
    }

private:
    void showMedalShopList(const Record& tab) {
        tab_ = tab;
        balance_.show(page_.header, tab["cost_item"].integer());
        page_.list.removeChildren();
        fillGrid(page_.list, shelves, tab["product_data"].values(), [this](Group cell, const Record& row) {
            const ShelfCard card(cell, medalProduct(row));
            if (row["is_close"].isSet()) card.lock(guildLockText(row));
            // A row without this field has no limit: no stock is written here, and the purchase
            // leaves it alone.
            if (row["times"].present()) card.showStock(row["times"].integer());
            Push(cell, [this, row, card] { offer(row, card); });
        });
    }

    void offer(const Record& row, const ShelfCard& card) {
        // A missing field counts as 1 and passes. Stock is tested before the lock, so a row that
        // is both sold out and locked reports that it is sold out.
        if (row["times"].number(1) <= 0) {
            makeNotice(getTextData(soldOutText));
        } else if (!refuseIfLocked(row)) {
            makeShopBuyWindow(page_.list, medalProduct(row), [this, row, card](int count) { buy(row, card, count); });
        }
    }

    void buy(Record row, const ShelfCard& card, int count) {
        // The lambda is mutable because it lowers the stock in the row that it captured.
        buyForMedals(page_.list, shop_, tab_, row, count, [this, row, card, count](const Reply& reply) mutable {
            balance_.follow(reply["new_items"]);
            if (row["times"].present()) {
                // With 5 left and 2 bought, the row now says 3 and the same card is redrawn to
                // match.
                row.set("times", row["times"].number() - count);
                card.showStock(row["times"].integer());
            }
            makeNotice(getTextData(boughtText));
        });
    }

    SubPage page_;
    MedalShop shop_;
    Record tab_;
    TabBalance balance_;
};

} // namespace

void openMedalShop(ShopScene& scene, MedalShop shop) {
    requestMedalList(scene, shop, scene.whenListed([&scene, shop](const Reply& reply) {
        const SubPage page = scene.makeShopSubPage();
        page.list.attach<MedalPage>(page, shop, reply.data());
    }));
}

} // namespace torva::shop
