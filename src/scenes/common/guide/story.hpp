#pragma once

#include "base/record.hpp"
#include "core/reply.hpp"
#include "platform/owner.hpp"

/// Playing stories. docs/guidance.md has the form of a script.
namespace torva {

/// Plays the script on `now_front` over black, and calls `onEnd` when it ends or is skipped. For a missing or empty
/// script it gives false and calls nothing.
bool makeScenario(Owner owner, const Record& script, Action onEnd = {});

enum class ScenarioKind { Main, Event };
/// Asks for a scenario; the reply's `scenario_data` is its script.
void requestScenario(Owner owner, int scenarioNo, OnReply onReply, ScenarioKind kind = ScenarioKind::Main);

struct AdvCallbacks {
    Action onStart; ///< Once the dialogue has faded in.
    Action onEnd;
    Action onUnavailable; ///< In place of both, when the reply holds no dialogue.
};

/// Fetches a task's dialogue and plays it on `front_adv`. The music stops at its end.
void makeADV(Owner owner, int task, AdvCallbacks callbacks = {});

} // namespace torva
