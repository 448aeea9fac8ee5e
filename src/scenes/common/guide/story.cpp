/*
 * Puts stories on screen, from a script at hand or one fetched by request. Scripts become rows
 * through readStoryScript, and no rows means no story. makeScenario plays on now_front and makeADV
 * on front_adv, with the loading and the music handled around it; requestScenario plays nothing
 * and hands its reply to the caller.
 */
#include "scenes/common/guide/story.hpp"

#include "core/layers.hpp"
#include "core/loading_indicator.hpp"
#include "core/music_player.hpp"
#include "core/request.hpp"
#include "platform/clock.hpp"
#include "scenes/common/guide/story_player.hpp"

namespace torva {
namespace {

enum class StoryRequest { Scenario = 405, Dialogue = 1200 };

void playDialogue(Owner owner, std::vector<StoryRow> rows, const AdvCallbacks& callbacks) {
    // Runs when the fade-in is over, not when the reply comes, so the loading goes on until the
    // story can be seen.
    const auto started = [onStart = owner.bind(callbacks.onStart)]() mutable {
        loading::stopFunc();
        onStart();
    };
    const auto ended = [onEnd = owner.bind(callbacks.onEnd)]() mutable {
        bgm().stop(500);
        onEnd();
    };
    const Group story = playStory(layers().front_adv, std::move(rows), started, ended);
    // No scene switch empties this layer.
    onFrame(story, [story, owner] {
        // So the story looks at its owner on each frame and goes when the owner has gone.
        if (!owner.alive()) story.remove();
    });
}

} // namespace

bool makeScenario(Owner owner, const Record& script, Action onEnd) {
    std::vector<StoryRow> rows = readStoryScript(script);
    if (rows.empty()) return false;
    playStory(layers().now_front, std::move(rows), {}, owner.bind(std::move(onEnd)));
    return true;
}

void requestScenario(Owner owner, int scenarioNo, OnReply onReply, ScenarioKind kind) {
    Request request{StoryRequest::Scenario};
    request.number("scenarioNo", scenarioNo);
    if (kind == ScenarioKind::Event) request.number("isEvent", 1);
    // A dropped request answers too, with an empty reply, so onReply has to cope with one that
    // holds no script.
    send(owner, request.onDropped([onReply] { onReply(Reply{}); }), onReply);
}

void makeADV(Owner owner, int task, AdvCallbacks callbacks) {
    Request request{StoryRequest::Dialogue};
    // The same callback serves a dropped request and, below, a reply whose script has nothing to
    // say.
    request.number("task_id", task).onDropped(callbacks.onUnavailable);
    send(owner, request, [owner, callbacks](const Reply& reply) {
        std::vector<StoryRow> rows = readStoryScript(reply["dialogs"]);
        if (!rows.empty()) return playDialogue(owner, std::move(rows), callbacks);
        if (callbacks.onUnavailable) callbacks.onUnavailable();
    });
}

} // namespace torva
