#pragma once

#include "core/request.hpp"
#include "protocol/old/battle.hpp"

/// The stage hub's requests, one function each.
namespace torva::old::battle {

using HubCode = protocol::old::battle::Code;

void requestChapters(Owner owner, OnReply onReply);
/// Chest `no` (1 to 3) of the chapter.
void claimStarChest(Owner owner, const Record& chapter, int no, OnReply onReply, Action onDropped);
void requestDailyStatus(Owner owner, OnReply onReply);
/// "reqcode@100&table@dailyrounds,dailyround_difs".
void requestDailyMasters(Owner owner, OnReply onReply);
/// A success sets `cur_normal_round` of `round` of the user record to the reply's `roundNo`.
void startRound(Owner owner, const Record& round, OnReply onReply);
void requestEventInfo(Owner owner, OnReply onReply);
void retireEventStage(Owner owner, OnReply onReply);
void moveEventStage(Owner owner, int stage, OnReply onReply);
/// A success files `new_items`.
void buyEventGoods(Owner owner, const Record& goods, int count, const Record& eventNo, OnReply onReply);

/// Whether a reply with a `code` says yes: `code` 0 and no error.
[[nodiscard]] bool accepted(const Reply& reply);

} // namespace torva::old::battle
