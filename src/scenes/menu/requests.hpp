#pragma once

#include "core/request.hpp"
#include "scenes/menu/rules/mission_kind.hpp"

/// The requests of the menu windows. What a success grants is filed even when the window has gone.
namespace torva::menu {

void requestMissions(Owner owner, MissionKind kind, OnReply onReply);
/// For the three tabs; only the daily and the weekly one have bonus steps.
void claimMission(Owner owner, MissionKind kind, const Record& no, OnReply onReply);
void claimMissionBonus(Owner owner, MissionKind kind, const Record& step, OnReply onReply);
void declineDelivery(Owner owner, std::string_view key, OnReply onReply);
/// Sets the tutorial state in `USER_DATA` too.
void saveFirstRunState(Owner owner, OnReply onReply);

void requestTransferCode(Owner owner, OnReply onReply);
void renewTransferCode(Owner owner, OnReply onReply);
void setTransferPassword(Owner owner, std::string_view password, OnReply onReply);
/// A success makes the moved account this device's own from the next login on.
void redeemTransfer(Owner owner, std::string_view code, std::string_view password, OnReply onReply);

void reportPreferences();
void requestIdleReward(Owner owner, int minutes, bool inBackground, OnReply onReply);

void requestPresents(Owner owner, OnReply onReply);
void receivePresent(Owner owner, const Record& id, OnReply onReply);
void receiveAllPresents(Owner owner, OnReply onReply);

void requestNews(Owner owner, OnReply onReply);
void requestLoginBonusSchedule(Owner owner, OnReply onReply);
void requestArchive(Owner owner, OnReply onReply);

/// As `onSuccess`, for the replies that need not carry a `code`.
[[nodiscard]] OnReply unlessRefused(OnReply next);

} // namespace torva::menu
