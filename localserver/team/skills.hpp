#pragma once

#include "localserver/frame/registry.hpp"

namespace torva::server {

/// Raising and acquiring skills.
void installSkills(Registry& registry);

/// Adds to a reply the skills that the character has or may acquire, their prices, its slots and its skill points.
void addSkillDetail(Record& reply, Player& player, int charaNo);

} // namespace torva::server
