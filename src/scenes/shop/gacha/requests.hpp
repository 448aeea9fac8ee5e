#pragma once

#include "core/reply.hpp"
#include "platform/owner.hpp"

namespace torva::shop::gacha {

/// The current step of each step-up gacha, as the list and the rolls last reported it.
[[nodiscard]] Record gachaSteps();

void requestGachaList(Owner owner, OnReply onReply);
/// Files the new balances and the prizes and, when the roll brought them, runs `onFiled`, both even when the owner has
/// gone by then. A failure shows its text, and only a roll with results goes on.
void requestRoll(Owner owner, int gachaNo, int count, Action onFiled, OnReply onRolled);
void requestTimeWindow(Owner owner, int gachaNo, OnReply onReply);

// A refusal of these shows its text and does not call back.
void requestRates(Owner owner, int gachaNo, OnReply onRates);
void requestLineup(Owner owner, int gachaNo, OnReply onLineup);
void requestFeaturedUnit(Owner owner, int gachaNo, int charaType, OnReply onUnit);

} // namespace torva::shop::gacha
