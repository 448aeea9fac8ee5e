#pragma once

#include "old/battle/battle_state.hpp"

/// The question that starts a boss fight for fuel, with the switch of the automatic repeat.
namespace torva::old::battle {

/// Holds the fight while it asks. Without `onStart` a confirmed start opens the round's boss fight; with it, runs it.
void bossStartConfirm(Owner owner, BattleState& battle, std::function<void()> onStart = {});

} // namespace torva::old::battle
