#pragma once

#include "core/request.hpp"
#include "scenes/battle/rules/battle_report.hpp"

/// A battle's requests. Each files what its reply grants; `onDropped` runs when maintenance swallows the reply.
namespace torva::battle {

void requestStart(Owner owner, BattleType type, const BattleRequest& start, OnReply onReply);
void requestContinue(Owner owner, OnReply onReply, Action onDropped);
void requestRetreat(Owner owner, OnReply onReply);
/// Also marks newly opened content in the badge files. `level_up_chara` is left to the caller.
void requestResult(Owner owner, BattleType type, const BattleRequest& result, OnReply onReply, Action onDropped);

} // namespace torva::battle
