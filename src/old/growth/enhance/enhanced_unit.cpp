/*
 * Finds the record and base role that the enhancement pages work from, and rounds the values they
 * print.
 */
#include "old/growth/enhance/enhanced_unit.hpp"

#include "core/game_state.hpp"
#include "old/growth/rules/squads.hpp"

#include <cmath>

#include <fmt/format.h>

namespace torva::old::growth {

Record EnhancedUnit::current() const {
    const Record stored = USER_DATA()["partners"][chara["pid"].integer64()];
    return stored.isMap() ? stored : chara;
}

Record baseRoleOf(const Record& unit) {
    const Record role = roleOfUnit(unit);
    if (role["base"].integer() > 0) return _getMaster("roles", role["base"]);
    return role;
}

std::string whole(double value) {
    // Halves round away from zero: 2.5 prints as 3 and -2.5 as -3.
    return fmt::format("{}", static_cast<long long>(std::llround(value)));
}

} // namespace torva::old::growth
