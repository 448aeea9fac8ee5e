/*
 * Counts the team members that fit a mission's condition and adds the bonus of one condition to a
 * rate. `withDispatchRate` does not test the condition itself, so `meetsDispatchCondition` has to
 * come first.
 */
#include "base/dispatch_conditions.hpp"

#include <algorithm>

namespace torva {
namespace {

constexpr int teamSizeKind = 4;
constexpr double highestRate = 100;

} // namespace

bool meetsDispatchCondition(const std::vector<Record>& members, const Record& condition, const DispatchTraits& traits) {
    const int kind = condition["type1"].integer();
    if (kind < 1 || kind > teamSizeKind) return false;
    const auto counts = [&](const Record& member) {
        return kind == teamSizeKind || member[traits[kind - 1]].is(condition["type2"].number());
    };
    // With type1 2, type2 5 and value 3, at least three members must read 5 in the field
    // `traits[1]`.
    return static_cast<double>(std::ranges::count_if(members, counts)) >= condition["value"].number();
}

double withDispatchRate(double rate, const Record& condition) {
    return std::min(rate + condition["successrate"].number(), highestRate);
}

} // namespace torva
