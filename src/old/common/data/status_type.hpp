#pragma once

#include <optional>
#include <string>
#include <vector>

/// The earlier status vocabulary: the kinds that a unit's `status` holds, in the order in which the earlier scenes list
/// them. The live one (core/vocabulary.hpp) is grouped and knows none of these.
namespace torva::old {

struct StatusKind {
    int no = 0; ///< Counted from 1; 2 to 7 are the remodel statuses, 8 and 9 are shown as "(+value)".
    std::string type;
    std::string name;
};

/// `fp` first, then `atk`, `def`, `hp`, `anti_tank`, `anti_missile`, `guidance`, `crit`, `crit_dam` and `cost`.
[[nodiscard]] const std::vector<StatusKind>& getStatusType();
[[nodiscard]] std::optional<StatusKind> getStatusType(std::string_view type);

/// Whether a value of that kind is written "(+value)", not plainly.
[[nodiscard]] bool shownAsBonus(const StatusKind& kind);

} // namespace torva::old
