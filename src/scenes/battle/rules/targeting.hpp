#pragma once

#include "scenes/battle/rules/field.hpp"

/// The one way in which attacks, skills, buffs and stage events choose their units.
namespace torva::battle {

struct TargetOptions {
    bool amongFallen = false;
    /// Taken, while it stands, in place of the first unit in order.
    Unit* preferred = nullptr;
};

[[nodiscard]] Units selectTargets(Field& field, const Units& candidates, Targeting targeting,
                                  TargetOptions options = {});

} // namespace torva::battle
