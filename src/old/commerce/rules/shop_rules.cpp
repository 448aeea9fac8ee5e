/*
 * Picks the shop's tab, lineups and counts from plain records, and files what a purchase reply
 * changes. Holdings flow from heldToward into largestCount, whose result is the upper bound that
 * stepCount keeps to. The lineup functions filter and order copies of the rows and leave the
 * tables as they are; updateItem is the one function here that writes, into the user record.
 */
#include "old/commerce/rules/shop_rules.hpp"

#include <algorithm>
#include <cmath>

namespace torva::old::commerce {

ShopTab entryTab(const std::optional<Record>& post) {
    if (!post) return ShopTab::Charge;
    // A missing or non-integer `tabsend` reads as 0 and so leads to the limited tab, as 2 does.
    switch ((*post)["tabsend"].asInteger().value_or(0)) {
    case 1: return ShopTab::Normal;
    case 3: return ShopTab::Charge;
    default: return ShopTab::Limit;
    }
}

std::string wayBack(const std::optional<Record>& post) {
    // Only the gacha asks to be returned to; any other name leads to the base, as the shop always has.
    if (post && (*post)["backScene"].is("mode_gacha")) return "mode_gacha";
    return "mode_base";
}

double heldToward(int currency, const Record& user) {
    const Record items = user["items"];
    // Either crystal number gives the same sum: 120 of one and 30 of the other count as 150.
    if (currency == crystalItem || currency == secondCrystalItem)
        return items[crystalItem]["num"].number() + items[secondCrystalItem]["num"].number();
    return items[currency]["num"].number();
}

int largestCount(int currency, double unitPrice, const Record& user) {
    // Avoids dividing by zero; a price of 0 or less gives a count of 0. With 1000 held and a price
    // of 300 the result is 3.
    if (unitPrice <= 0) return 0;
    return static_cast<int>(std::floor(heldToward(currency, user) / unitPrice));
}

int stepCount(int count, CountStep step, int largest) {
    switch (step) {
    case CountStep::PlusOne: return count < largest ? count + 1 : largest;
    // Steps up stop at `largest`, steps down at 1: from 5 with a largest of 12, ten more gives 12
    // and ten fewer gives 1.
    case CountStep::PlusTen: return count + 10 <= largest ? count + 10 : largest;
    case CountStep::MinusOne: return count > 1 ? count - 1 : count;
    case CountStep::MinusTen: return count > 10 ? count - 10 : 1;
    case CountStep::Max: return largest;
    }
    return count;
}

std::vector<Record> byOrder(const Record& table, std::string_view field) {
    std::vector<Record> rows = table.values();
    std::ranges::stable_sort(
        rows, [field](const Record& a, const Record& b) { return a[field].number() < b[field].number(); });
    return rows;
}

std::vector<Record> limitedLineup(const Record& renovates, const Record& refreshShop) {
    std::vector<Record> rows;
    for (const Record& row : renovates.values())
        for (const Record& offer : refreshShop.values())
            if (offer["id"].is(row["id"].number()) && offer["canBuy"].is(1)) {
                rows.push_back(row);
                // One matching offer is enough; without the break, a second offer with the same
                // `id` would list the row twice.
                break;
            }
    return rows;
}

std::vector<Record> packsOnSale(const Record& gifts, const Record& giftState, double now) {
    std::vector<Record> rows;
    for (const Record& row : byOrder(gifts)) {
        const Record state = giftState[row["no"].text()];
        // Both ends are exclusive: a pack is not listed at the very second of its `open_time` or
        // `close_time`.
        if (state["rest_times"].number() > 0 && now > row["open_time"].number() && now < row["close_time"].number())
            rows.push_back(row);
    }
    return rows;
}

bool showsRefresh(double refreshTime, double now) {
    constexpr double shortest = 300;
    return refreshTime - now > shortest;
}

void updateItem(Record& user, const Record& reply) {
    Record items = user.child("items");
    for (const Record& change : reply["new_items"].values()) {
        const std::int64_t no = change["item_no"].integer64();
        // The record must exist before its count is set. An item listed twice ends with the later
        // quantity, as counts are replaced, not added.
        if (items[no].absent()) items.set(no, Record::map({{"no", no}}));
        items[no].set("num", change["new_qty"].number());
    }
}

} // namespace torva::old::commerce
