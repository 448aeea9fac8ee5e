#pragma once

#include "base/record.hpp"

/// The world raid's figures, as its page writes them.
namespace torva::quest {

/// "06/09 00:00~06/15 23:59".
[[nodiscard]] std::string raidPeriodText(const Record& raid);
/// "--" for a player who has dealt nothing or is too far down.
[[nodiscard]] std::string ownRankText(int rank, double damage);
/// The ranks that a row of the ranking rewards is for.
[[nodiscard]] std::string rankRangeText(const Record& reward);

} // namespace torva::quest
