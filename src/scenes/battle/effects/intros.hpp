#pragma once

#include "base/record.hpp"
#include "platform/owner.hpp"

/// What opens a raid and an arena battle. Both stand above every layer, and call back once they have gone.
namespace torva::battle {

/// The boss of a raid's stage data slides in before that background, and its name is typed out.
void raidEffect(const Record& raid, std::string_view background = {}, Action onEnd = {});

/// The two teams face each other. A side has a `team` and `rank_data`; the rival's also its `name` and `level`.
void arenaEffect(const Record& own, const Record& rival, Action onEnd = {});

} // namespace torva::battle
