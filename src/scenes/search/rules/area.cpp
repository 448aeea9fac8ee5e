/*
 * Turns a row of the area table into an `Area` and draws one of its finds by weight. `Area::from`
 * builds the item, fairy and boss drop lists through `findsFrom`; `pickByWeight` then rolls over
 * such a list and lets `findAtRoll` choose. Positions inside a row's lists count from 1.
 */
#include "scenes/search/rules/area.hpp"

#include "base/numbers.hpp"

namespace torva::search {

std::vector<Find> findsFrom(const Record& entries) {
    std::vector<Find> finds;
    // A negative weight becomes 0, since subtracting it in `findAtRoll` would raise the roll.
    for (const Record& entry : entries.valuesByKey())
        finds.push_back({entry[1].integer(), entry[2].integer(), std::max(0, entry[3].integer())});
    return finds;
}

// With weights 3, 0 and 2, a roll of 4 misses the first and drops to 1, passes over the 0 and
// lands on the third.
std::optional<Find> findAtRoll(const std::vector<Find>& finds, int roll) {
    for (const Find& find : finds) {
        if (roll <= find.weight) return find;
        roll -= find.weight;
    }
    return std::nullopt;
}

std::optional<Find> pickByWeight(const std::vector<Find>& finds, Random& random) {
    double total = 0;
    for (const Find& find : finds)
        total += find.weight;
    return findAtRoll(finds, random.between(1, floorToInt(total)));
}

Area Area::from(const Record& row) {
    return {.no = row["no"].integer(),
            .name = row["name"].text(),
            .background = "image/document/bg/" + row["area_bg"].text() + ".png",
            .position = {row["area_pos"][1].number(), row["area_pos"][2].number()},
            .items = findsFrom(row["items"]),
            .fairys = findsFrom(row["fairys"]),
            .bossNo = row["boss"][1].integer(),
            .bossHp = row["boss"][2].number(),
            .bossDrops = findsFrom(row["boss_drop"]),
            .refillPrice = row["recover_dia"].integer()};
}

SearchType searchTypeOf(const Record& value) {
    if (value == Record(1)) return SearchType::Item;
    if (value == Record(2)) return SearchType::Fairy;
    return SearchType::Boss;
}

} // namespace torva::search
