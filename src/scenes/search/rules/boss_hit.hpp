#pragma once

#include "base/random.hpp"

namespace torva::search {

struct BossHit {
    double damage = 0;
    int scatter = 0; ///< How far from the boss its number appears, along both axes.
};

/// The team's power, doubled by a critical hit, which one in four is, and doubled again by the fever.
[[nodiscard]] BossHit rollBossHit(double power, bool fever, Random& random);

} // namespace torva::search
