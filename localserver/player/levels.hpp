#pragma once

#include "base/record.hpp"

/// Level tables are keyed by level, and each row's `exp` is the cumulative experience at which that level begins.
namespace torva::server {

struct LevelGain {
    int level = 1;        ///< As reached.
    std::int64_t exp = 0; ///< Cumulative, as reached.
    std::int64_t gainedExp = 0;
    int gainedLevels = 0;

    /// In the form of a battle's result: `newLv`, `newExp`, `getExp` and `subLv`.
    [[nodiscard]] Record record() const;
};

/// Where an amount of experience leads. None is gathered beyond the beginning of the cap's level.
[[nodiscard]] LevelGain addExperience(const Record& table, int level, std::int64_t exp, std::int64_t amount, int cap);

} // namespace torva::server
