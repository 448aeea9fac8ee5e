#pragma once

#include "base/record.hpp"

/// Raising a unit's level by feeding it items.
namespace torva::team {

/// The rows of a table under their own `level`, in whatever order they came.
[[nodiscard]] Record byLevel(const Record& rows);

struct FeedItem {
    int no = 0;
    double exp = 0;  ///< For each item.
    double cost = 0; ///< Coins for each item.

    [[nodiscard]] static std::vector<FeedItem> listOf(const std::vector<Record>& rows);
};

/// So many of one item.
struct Portion {
    FeedItem item;
    int count = 0;

    [[nodiscard]] double exp() const { return count * item.exp; }
    [[nodiscard]] double cost() const { return count * item.cost; }
};

/// Where a unit stands in a table of cumulative experience, and the level at which it stops.
struct Feeding {
    Record levels; ///< By level.
    int level = 1;
    double exp = 0;
    int cap = 1;

    [[nodiscard]] static Feeding of(const Record& unit, const Record& levelRows, int cap);

    [[nodiscard]] bool atCap() const { return level >= cap; }
    /// The fill of the level's gauge. The table's last level is full.
    [[nodiscard]] double share() const;
    /// 0 at the table's last level.
    [[nodiscard]] double expToNext() const;
    /// The fewest items that reach the cap, or the whole stock when that is less.
    [[nodiscard]] int mostUseful(double expEach, double stock) const;
    /// Never beyond the cap's level.
    [[nodiscard]] Feeding after(double gainedExp) const;
};

/// The cap of the level-up panel: fixed for a booster, the table's end for a class, and by rank for any other.
[[nodiscard]] int panelLevelCap(const Record& unit, const Record& levels);

/// By status type, what the levels add to a unit whose gains for each level are given.
[[nodiscard]] Record gainsOver(const Record& gainsPerLevel, int levels);
/// A value with the whole part of its gain. One that is absent stays so.
[[nodiscard]] Record raisedStatus(const Record& value, const Record& gain);

} // namespace torva::team
