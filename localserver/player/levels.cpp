/*
 * Adds experience against a table of cumulative thresholds, stopping where the capped level
 * begins.
 */
#include "localserver/player/levels.hpp"

#include <algorithm>

namespace torva::server {

Record LevelGain::record() const {
    return Record::map({{"newLv", level}, {"newExp", exp}, {"getExp", gainedExp}, {"subLv", gainedLevels}});
}

LevelGain addExperience(const Record& table, int level, std::int64_t exp, std::int64_t amount, int cap) {
    // A cap beyond the table would name a row that does not exist.
    cap = std::min(cap, table.size());
    // With levels beginning at 0, 100 and 300, exp 50 and cap 3, the room is 250: an amount of 500
    // gains 250 and reaches level 3.
    const std::int64_t room = std::max<std::int64_t>(table[cap]["exp"].integer64() - exp, 0);
    const std::int64_t gained = std::clamp<std::int64_t>(amount, 0, room);
    int reached = level;
    while (reached < cap && table[reached + 1]["exp"].integer64() <= exp + gained)
        ++reached;
    return {.level = reached, .exp = exp + gained, .gainedExp = gained, .gainedLevels = reached - level};
}

} // namespace torva::server
