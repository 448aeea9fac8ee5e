#pragma once

#include "core/request.hpp"
#include "core/units.hpp"
#include "scenes/team/growth/rules/feeding.hpp"

/// A success is written into the unit's record and filed, with its `new_items`, before `onReply` hears it.
namespace torva::team {

/// Of a character, a class or a booster. Without `maxLevel` the server's own cap holds.
void requestLevelUp(Owner owner, const Record& unit, const Portion& portion, std::optional<int> maxLevel,
                    OnReply onReply);
void requestGift(Owner owner, const Record& chara, int count, OnReply onReply);

/// One level of the character's first skill of that kind.
void requestFirstSkillLevel(Owner owner, const Record& chara, SkillType type, OnReply onReply);
/// Raises the skill by that many levels, or acquires it at that level.
void requestSkillLevels(Owner owner, const Record& chara, const Record& skill, int steps, OnReply onReply);

void requestProtagonist(Owner owner, int teamNo, OnReply onReply);
void requestGenderSwitch(Owner owner, int teamNo, OnReply onReply);
void requestClassChange(Owner owner, int teamNo, int classNo, OnReply onReply);
void requestClassOpening(Owner owner, int teamNo, int classNo, OnReply onReply);

/// Passes on a success alone. The growth screens answer a refusal by staying as they are.
[[nodiscard]] OnReply ifAccepted(OnReply next);

} // namespace torva::team
