#pragma once

#include "core/reply.hpp"

namespace torva::team {

/// The window that raises a skill by one or more levels, or acquires it. It is paid for with the skill record's
/// `skill_point`, or else with a material and coins. `onRaised` gets the reply once the window has gone.
void skillLevelUp(const Record& chara, const Record& skill, bool paysInPoints, OnReply onRaised = {});

} // namespace torva::team
