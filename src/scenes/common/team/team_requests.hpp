#pragma once

#include "core/request.hpp"
#include "scenes/common/team/team_model.hpp"

namespace torva {

/// The character number that empties a slot.
inline constexpr int nobody = -1;

/// The pickers name the team's type before `detail`; the team scene and the exploration screen name it last.
enum class TeamKeyOrder { TypeFirst, DetailFirst };

void requestTeam(Owner owner, TeamAddress team, TeamKeyOrder order, OnReply onReply);
/// `onTaken` runs on a success also when the owner has gone, for what must follow the server whatever the screen does.
void requestTeamSlot(Owner owner, TeamAddress team, int slot, int charaNo, OnReply onReply, Action onTaken = {});
/// Goes out without the loading indicator. `onEnd` hears whether the rows were stored.
void requestTeamPositions(Owner owner, TeamAddress team, const std::vector<int>& positions,
                          std::function<void(bool stored)> onEnd);
/// `onSaved` runs only on success.
void requestSkillAuto(Owner owner, int teamIndex, const std::vector<int>& flags, Action onSaved);
/// Pays crystals so that resting members may fight.
void requestWaking(Owner owner, const std::vector<int>& charas, OnReply onReply);

} // namespace torva
