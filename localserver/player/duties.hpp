#pragma once

#include "localserver/player/teams.hpp"

/// What keeps a character out of a team: being away on dispatch, or resting after guild-versus-guild battles.
namespace torva::server {

[[nodiscard]] bool isDispatched(Player& player, int charaNo);
void setDispatched(Player& player, const std::vector<int>& charas, bool away);

/// The crystals that buy a resting character one more battle.
inline constexpr int wakingPrice = 50;

/// Each character has a few a day, and rests when none is left.
[[nodiscard]] int gvgBattlesLeft(Player& player, int charaNo);
/// Takes one from every member; refuses a team in which one rests.
[[nodiscard]] Refused spendGvgBattle(Player& player, const Team& team);
/// Charges for a resting character's next battle; costs nothing for one that does not rest.
[[nodiscard]] Refused wakeChara(Player& player, int charaNo);

} // namespace torva::server
