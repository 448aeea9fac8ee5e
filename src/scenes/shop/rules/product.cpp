/*
 * Reduces the differently shaped rows of the shop's counters to `Product`, and picks and orders
 * the rows that a counter shows. Each converter knows where its rows keep the item, the quantity,
 * the price and the purchase limit; what it leaves out keeps the default from `Product`. The
 * lineup functions return new lists and leave the records they read as they are.
 */
#include "scenes/shop/rules/product.hpp"

#include "core/settings.hpp"

#include <algorithm>

namespace torva::shop {
namespace {

constexpr int mostGeneratedAtOnce = 10;

// Relies on the order of `ProductKind`: Chara, Fairy and Equip are 1 to 3 and must stay adjacent.
bool isUnit(ProductKind kind) {
    return kind >= ProductKind::Chara && kind <= ProductKind::Equip;
}

// Here `price` is a pair counted from 1: the currency's item number, then the amount.
Price pairedPrice(const Record& row) {
    return {row["price"][1].integer(), row["price"][2].number()};
}

// Here `cost` names the currency's item and `price` is the amount.
Price flatPrice(const Record& row) {
    return {row["cost"].integer(), row["price"].number()};
}

Product itemProduct(const Record& row, int maxCount) {
    return {.no = row["item"][1], .quantity = row["item"][2].number(), .price = pairedPrice(row), .maxCount = maxCount};
}

} // namespace

Product medalProduct(const Record& row) {
    const int type = row["chara_type"].integer();
    // A type of 0 or less means an ordinary item, so this counter yields no avatar. Type 3 gives
    // Equip, whose quantity is then set to 0.
    const ProductKind kind = type > 0 ? ProductKind{type} : ProductKind::Item;
    return {.kind = kind,
            .no = row["item"],
            .quantity = isUnit(kind) ? 0 : row["item_num"].number(),
            .record = row["product_data"],
            .price = flatPrice(row),
            .maxCount = row["times"].integer(1)};
}

Product exchangeProduct(const Record& row) {
    // Unlike the medal rows, 0 is kept here and means an avatar; only a missing type falls back to
    // Item.
    const ProductKind kind{row["item_type"].integer(static_cast<int>(ProductKind::Item))};
    return {.kind = kind,
            .no = row["avater_master"]["chara_no"].orElse(row["item"][1]),
            .quantity = isUnit(kind) ? 0 : row["item"][2].number(),
            .record = row["product_data"].orElse(row["avater_data"]),
            .price = pairedPrice(row)};
}

Product eventProduct(const Record& row) {
    Product product = exchangeProduct(row);
    // Fairies and equipment keep the limit of 1 that `exchangeProduct` leaves; the other kinds
    // take theirs from the row.
    if (product.kind != ProductKind::Fairy && product.kind != ProductKind::Equip)
        product.maxCount = row["count"].integer();
    return product;
}

Product coinTradeProduct(const Record& row) {
    return itemProduct(row, row["times"].integer(1));
}

Product glowProduct(const Record& row) {
    return itemProduct(row, mostGeneratedAtOnce);
}

Product charaProduct(const Record& row) {
    return {.kind = ProductKind::Chara, .no = row["chara_no"], .price = flatPrice(row)};
}

// The sum works one way: with 30 free and 20 paid crystals, a price in free ones can draw on 50, a
// price in paid ones on 20.
double spendable(const Record& user, int item) {
    const auto held = [&](int no) { return user["items"][no]["num"].number(); };
    return held(item) + (item == ITEM_NO_DIA_FREE ? held(ITEM_NO_DIA) : 0);
}

// The result follows the order of `refreshmaster`, not that of the slots. A row needs a slot with
// its number and `canBuy` 1, and appears once for each such slot.
std::vector<Record> coinTradeLineup(const Record& listing) {
    std::vector<Record> lineup;
    for (const Record& row : listing["refreshmaster"].values())
        for (const Record& slot : listing["refresh_shop"].values())
            if (slot["no"].is(row["id"].number()) && slot["canBuy"].is(1)) lineup.push_back(row);
    return lineup;
}

std::vector<Record> inShelfOrder(const Record& rows) {
    std::vector<Record> sorted = rows.values();
    std::ranges::stable_sort(sorted, {}, [](const Record& row) { return row["order"].number(); });
    return sorted;
}

std::vector<int> distinctCurrencies(const Record& items) {
    std::vector<int> distinct;
    for (const Record& item : items.values())
        if (std::ranges::count(distinct, item.integer()) == 0) distinct.push_back(item.integer());
    return distinct;
}

bool isOwned(const Record& charaRow) {
    return charaRow["getFlag"].is(1);
}

std::vector<Record> charaLineup(const Record& rows, const Record& charaMaster, int classType) {
    std::vector<Record> lineup = inShelfOrder(rows);
    if (classType != allClasses)
        std::erase_if(lineup, [&](const Record& row) {
            // The class is looked up in the character master, because the row itself is only asked
            // for its `chara_no`.
            return !charaMaster[row["chara_no"].integer()]["class_type"].is(classType);
        });
    // False sorts before true, and the stable sort keeps the shelf order within both halves:
    // orders 1 (owned), 2 and 3 come out as 2, 3, 1.
    std::ranges::stable_sort(lineup, {}, isOwned);
    return lineup;
}

} // namespace torva::shop
