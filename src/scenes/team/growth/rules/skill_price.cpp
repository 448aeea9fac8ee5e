/*
 * Adds up what several skill levels cost together, with levels held to a fixed range so that the
 * loop stays bounded.
 */
#include "scenes/team/growth/rules/skill_price.hpp"

#include <algorithm>

namespace torva::team {
namespace {

constexpr int usualTopLevel = 10;
/// Keeps the sums short whatever a reply says.
constexpr int highestLevel = 999;

} // namespace

int skillLevelOf(const Record& skill) {
    return std::clamp(skill["level"].integer(), 0, highestLevel);
}

int mostSkillSteps(const Record& skill) {
    const int top = std::clamp(skill["max_level"].integer(usualTopLevel), 0, highestLevel);
    // At least 1 even at the top, so a caller can clamp between 1 and this.
    return std::max(top - skillLevelOf(skill), 1);
}

SkillPrice SkillPrice::of(const Record& skill, int steps) {
    const int next = skillLevelOf(skill) + 1;
    SkillPrice price{.materialNo = skill["level_cost"][next]["cost"][1].integer()};
    // From level 3, two steps add up rows 4 and 5. The material's number comes from row 4 alone,
    // though the amounts of both are summed.
    for (int level = next; level < next + steps; ++level) {
        const Record cost = skill["level_cost"][level];
        price.points += cost["skill_point"].number();
        price.materials += cost["cost"][2].number();
        price.coins += cost["coin"].number();
    }
    return price;
}

} // namespace torva::team
