#pragma once

#include "base/record.hpp"

/// Raising a skill by several levels at once.
namespace torva::team {

/// 0 for a skill that has not been acquired.
[[nodiscard]] int skillLevelOf(const Record& skill);
/// How many levels are left to add; at least 1.
[[nodiscard]] int mostSkillSteps(const Record& skill);

/// The sums over the levels to come, by the skill's `level_cost`.
struct SkillPrice {
    double points = 0;
    int materialNo = 0; ///< That of the next level.
    double materials = 0;
    double coins = 0;

    [[nodiscard]] static SkillPrice of(const Record& skill, int steps);
};

} // namespace torva::team
