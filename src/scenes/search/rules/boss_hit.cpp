/*
 * Rolls one hit on the boss: a power of 120 gives 240 on a critical or in a fever, and 480 on
 * both.
 */
#include "scenes/search/rules/boss_hit.hpp"

namespace torva::search {
namespace {

constexpr int criticalRange = 4;
constexpr int widestScatter = 30;

} // namespace

BossHit rollBossHit(double power, bool fever, Random& random) {
    const bool critical = random.between(1, criticalRange) == criticalRange;
    return {.damage = power * (critical ? 2 : 1) * (fever ? 2 : 1),
            .scatter = random.between(-widestScatter, widestScatter)};
}

} // namespace torva::search
