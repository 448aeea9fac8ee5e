/*
 * Computes where a unit stands in a table of cumulative experience and what feeding it would
 * bring. Feeding::of keys the rows by level for the other methods, and after() gives a new Feeding
 * without touching its own.
 */
#include "scenes/team/growth/rules/feeding.hpp"

#include "base/numbers.hpp"
#include "core/game_state.hpp"
#include "core/units.hpp"

#include <algorithm>
#include <cmath>

namespace torva::team {

Record byLevel(const Record& rows) {
    Record table = Record::map();
    for (const Record& row : rows.values())
        if (const auto level = row["level"].asInteger()) table.set(*level, row);
    return table;
}

std::vector<FeedItem> FeedItem::listOf(const std::vector<Record>& rows) {
    std::vector<FeedItem> items;
    for (const Record& row : rows)
        items.push_back({row["item_no"].integer(), row["exp"].number(), row["cost"].number()});
    return items;
}

Feeding Feeding::of(const Record& unit, const Record& levelRows, int cap) {
    return {byLevel(levelRows), unit["level"].integer(1), unit["exp"].number(), cap};
}

double Feeding::share() const {
    return levelProgress(levels, level, exp).share();
}

double Feeding::expToNext() const {
    const LevelProgress progress = levelProgress(levels, level, exp);
    return progress.last ? 0 : progress.needed - progress.gained;
}

int Feeding::mostUseful(double expEach, double stock) const {
    if (expEach <= 0) return 0;
    // With the cap at 1000, 250 held and 200 for each item, 3.75 rounds up to 4, or to 3 if only 3
    // are in stock. A unit past the cap gives a negative number, which becomes 0 below.
    const double needed = std::ceil((levels[cap]["exp"].number() - exp) / expEach);
    return std::max(floorToInt(std::min(needed, stock)), 0);
}

Feeding Feeding::after(double gainedExp) const {
    Feeding fed = *this;
    fed.exp += gainedExp;
    for (const Record& row : levels.values())
        if (row["exp"].number() <= fed.exp) fed.level = std::max(fed.level, std::min(row["level"].integer(), cap));
    return fed;
}

int panelLevelCap(const Record& unit, const Record& levels) {
    constexpr int boosterCap = 5;
    constexpr int assumedRank = 5;
    if (unit["fid"].present() || _getMaster("rank_up_master").absent()) return boosterCap;
    // The size equals the last level only while the table has one row for each level from 1.
    if (isProtagonist(unit["no"].integer())) return levels.size();
    const int rank = unit["rank"].integer();
    return maxLevelOfRank(rank > 0 ? rank : assumedRank).value_or(1);
}

Record gainsOver(const Record& gainsPerLevel, int levels) {
    Record gains = Record::map();
    for (const auto& [type, gain] : gainsPerLevel.entries())
        gains.set(type, gain.number() * levels);
    return gains;
}

Record raisedStatus(const Record& value, const Record& gain) {
    // Rounding waits until here, so fractions add up over the levels: 1.5 for each of 3 levels
    // adds 4, not 3.
    return value.absent() ? value : Record(value.number() + std::floor(gain.number()));
}

} // namespace torva::team
