#pragma once

#include "base/record.hpp"
#include "platform/node.hpp"

/// The bands of text that mark a battle's course. Each removes itself and then calls back.
namespace torva::battle {

struct Pace {
    int speed = 1; ///< Divides every duration.
    std::string tag;
};

/// "turn 3", or "turn 3/10" with a limit above 0. It lets touches through.
Group battleTurnEffect(Group parent, int turnNo, int limit = 0, const Pace& pace = {}, Action onEnd = {});

/// "wave 2", on `now_front`.
Group waveChangeEffect(int waveNo, const Pace& pace = {}, Action onEnd = {});

/// Types a stage event's `serif` above every layer, in a cut-in when it has an `image_pos`. Without an event it gives
/// a dead handle and never calls back.
Group stageEffectAnim(const Record& event, Action onEnd = {});

void showSuddenDeathBanner(Group parent, int percent, const std::string& tag);

} // namespace torva::battle
