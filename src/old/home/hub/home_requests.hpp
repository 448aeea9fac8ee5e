#pragma once

#include "core/request.hpp"

/// The earlier home's requests.
namespace torva::old::home {

void requestHomeData(Owner owner, OnReply onReply);
/// The purchase-bonus list of a type: 1 to 3 by 4801, 4 by 4805.
void requestCampaigns(Owner owner, int type, OnReply onReply);
void requestMissions(Owner owner, OnReply onReply);
/// A mission's claim, and the claim of a bonus for missions done. What a claim granted (the items of `new_items`
/// and the balances) is filed even when the owner has gone by the time the reply comes.
void claimMission(Owner owner, int no, OnReply onReply);
void claimMissionBonus(Owner owner, int no, OnReply onReply);
/// Today's login bonus; its items are filed as `claimMission`'s are.
void requestLoginBonus(Owner owner, OnReply onReply);
/// Whether the reply brings pages of login bonus, with their items.
[[nodiscard]] bool bringsLoginBonus(const Reply& reply);
void requestLoginCalendar(Owner owner, OnReply onReply);
void requestScenarioArchive(Owner owner, OnReply onReply);
void checkUnionGate(Owner owner, OnReply onReply);
/// The local state takes the new value before the request goes out.
void saveTutorialState(Owner owner, int state, OnReply onReply = {});
void grantAllUnits(Owner owner, OnReply onReply);
/// The idle reward for that many minutes: the round of the stages and the minutes.
void claimIdleReward(Owner owner, int minutes, OnReply onReply);

} // namespace torva::old::home
