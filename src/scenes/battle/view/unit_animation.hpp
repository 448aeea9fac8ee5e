#pragma once

#include "platform/node.hpp"
#include "scenes/battle/rules/battle.hpp"

namespace torva::battle {

struct UnitAnimation {
    Effect effect;
    Point position;
    Side side = Side::Player;
    std::vector<int> hitFrames;
    Action onHit;
    Action onEnd;
};

/// Plays a frame effect on a unit, at the battle's speed of the moment. One without pictures ends at its first step.
void playUnitAnimation(Group unit, const Battle& battle, UnitAnimation animation);

} // namespace torva::battle
