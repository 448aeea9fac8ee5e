#pragma once

#include "base/geometry.hpp"
#include "base/random.hpp"
#include "base/record.hpp"

namespace torva::search {

/// Something that an area may yield.
struct Find {
    int no = 0;
    int amount = 0; ///< The count of an item or a gem; the analyses that a booster needs.
    int weight = 0;
};

/// From a list of [number, amount, weight].
[[nodiscard]] std::vector<Find> findsFrom(const Record& entries);

/// The find whose share of the summed weights holds the roll, which is counted from 1.
[[nodiscard]] std::optional<Find> findAtRoll(const std::vector<Find>& finds, int roll);
/// Nothing when no find has any weight.
[[nodiscard]] std::optional<Find> pickByWeight(const std::vector<Find>& finds, Random& random);

/// A row of `search_master`.
struct Area {
    int no = 0;
    std::string name;
    std::string background;
    Point position; ///< On the screen, while the map has not been dragged.
    std::vector<Find> items;
    std::vector<Find> fairys;
    int bossNo = 0;
    double bossHp = 0;
    std::vector<Find> bossDrops;
    int refillPrice = 0;

    [[nodiscard]] static Area from(const Record& row);
};

enum class SearchType { Item, Fairy, Boss };

/// Whatever is not the number 1 or 2 is the boss.
[[nodiscard]] SearchType searchTypeOf(const Record& value);

} // namespace torva::search
