/*
 * Answers two story requests by looking up a number and sending what is stored there. Scenarios
 * come from one of two master tables, chosen by `isEvent`, and dialogues from a JSON file; when
 * nothing is found, both give the same refusal.
 */
#include "localserver/features.hpp"
#include "localserver/handler.hpp"

namespace torva::server {
namespace {

enum class Code { Scenario = 405, Dialogue = 1200 };

Refusal noStory() {
    return {"シナリオが見つかりません"};
}

Answer sendScenario(Call& call) {
    const char* table = call.flag("isEvent") ? "event_scenario_master" : "scenario_master";
    const Record script = call.master(table, call.integer("scenarioNo"))["script"];
    if (script.absent()) return noStory();
    return {{"scenario_data", script}};
}

Answer sendDialogue(Call& call) {
    const Record dialogue = call.data("story/dialogues.json")[call.integer("task_id")];
    if (dialogue.absent()) return noStory();
    return {{"dialogs", dialogue}};
}

} // namespace

void installStory(Registry& registry) {
    registry.handle(Code::Scenario, sendScenario);
    registry.handle(Code::Dialogue, sendDialogue, {.key = "task_id"}); // Without it, the shop's overview.
}

} // namespace torva::server
