#pragma once

#include "base/record.hpp"

#include <array>
#include <string_view>
#include <vector>

/// The conditions of a dispatch mission, which the client shows and the server holds a claimed bonus to.
namespace torva {

/// The fields of a member's master row that conditions of the kinds 1 to 3 compare.
using DispatchTraits = std::array<std::string_view, 3>;

/// Of the kinds 1 to 3: at least `value` members have `type2` in the field of that kind; of the kind 4: the team has at
/// least `value` members. Any other kind is never met.
[[nodiscard]] bool meetsDispatchCondition(const std::vector<Record>& members, const Record& condition,
                                          const DispatchTraits& traits);

/// Each condition met adds its `successrate`, up to a hundred.
[[nodiscard]] double withDispatchRate(double rate, const Record& condition);

} // namespace torva
