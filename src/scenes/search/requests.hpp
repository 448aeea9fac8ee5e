#pragma once

#include "base/calendar.hpp"
#include "core/request.hpp"
#include "scenes/search/rules/area.hpp"

/// What these grant is filed at once. A reply that maintenance swallows reaches `onReply` as a failure, since the stage
/// has no way out while it waits.
namespace torva::search {

void requestOpenAreas(Owner owner, OnReply onReply);
void requestAreaInfo(Owner owner, int areaNo, OnReply onReply);

void requestClocks(Owner owner, OnReply onReply);
void requestRecovery(Owner owner, Timestamp serverTime, OnReply onReply);
void requestFeverEnd(Owner owner, OnReply onReply);
void requestRefill(Owner owner, int areaNo, OnReply onReply);
/// The refill of a third answer to the prompt, which offers only two; its reply reads as that of `requestRefill`.
void requestThirdRefill(Owner owner, int areaNo, OnReply onReply);

void requestStep(Owner owner, int areaNo, OnReply onReply);
void reportItem(Owner owner, int areaNo, const Find& item, OnReply onReply);
void requestEncounter(Owner owner, int areaNo, OnReply onReply);
void reportFairy(Owner owner, int areaNo, int fairyNo, OnReply onReply);
void requestBossHit(Owner owner, OnReply onReply);
void reportBossKill(Owner owner, int areaNo, int tapCount, OnReply onReply);

} // namespace torva::search
