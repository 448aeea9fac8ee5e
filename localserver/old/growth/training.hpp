#pragma once

#include "localserver/handler.hpp"

/// The skill training of the earlier base: two slots, each training one skill of one unit with research books for the
/// books' time. The account's feature state "training" holds the slots; each unit's `skill_list` holds its skills'
/// `sid`, `resid`, `level` and `exp`.
namespace torva::server::old {

/// The `skills` field of the base's status (4061) and of the user record: `skill_lvup`, the two slot records
/// (`cur_state`, `resid`, `pid` the unit's resource number, `done_time`).
[[nodiscard]] Record trainingStatus(Player& player);

/// The unit's skills, completed with a number, level 1 and no experience where they lack them.
[[nodiscard]] Record trainedSkills(Player& player, Record unit);

} // namespace torva::server::old
