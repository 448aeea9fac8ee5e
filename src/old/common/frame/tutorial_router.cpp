/*
 * Moves a player through the tutorial by one saved progress number: checkTutorial reads it, and
 * route answers it by playing a story, starting a demo battle, switching the scene or running the
 * last download. A story's end saves a higher number and calls checkTutorial again, so one call
 * can carry on through several steps. The name of the scene last switched to is kept for the run
 * and stops a repeated switch. The purchase recheck and the event stories are not steered by the
 * progress; event stories keep their own marks in a saved file.
 */
#include "old/common/frame/tutorial_router.hpp"

#include "core/earlier_words.hpp"
#include "core/loading_indicator.hpp"
#include "core/local_database.hpp"
#include "core/music_player.hpp"
#include "core/request_layer.hpp"
#include "core/saved_files.hpp"
#include "core/scene_manager.hpp"
#include "core/settings.hpp"
#include "old/common/data/earlier_state.hpp"
#include "old/common/data/local_database.hpp"
#include "old/common/data/script_request.hpp"
#include "old/common/frame/story_progress.hpp"
#include "old/common/frame/top_values.hpp"
#include "old/common/store/rare_shop_view.hpp"
#include "platform/clock.hpp"
#include "platform/runtime.hpp"
#include "platform/tween.hpp"
#include "scenes/common/download/downloader.hpp"
#include "scenes/common/guide/story.hpp"
#include "toolkit/dialog.hpp"

namespace torva::old {
namespace {

constexpr int firstDemoStory = 1001;
constexpr int secondDemoStory = 1002;
constexpr std::string_view eventFile = "eventAdvCheck";

struct RouterMemory {
    std::string lastScene;
};

std::string& lastScene() {
    return perRun<RouterMemory>().lastScene;
}

void fade(Group group, double ms) {
    if (group.alive()) tween::to(group, {.time = ms, .alpha = 0});
}

void switchTo(std::string_view scene, const Record& post = {}) {
    // The name is noted before the switch, so a scene that calls checkTutorial while it is being
    // built already finds its own name here.
    lastScene() = scene;
    gm().setView(std::string(scene), post);
}

/// The map, hero and gacha rows switch once, until the memory is cleared.
void switchOnce(std::string_view scene) {
    if (lastScene() != scene) switchTo(scene);
}

/// The story's script in `advTextMasters`; absent when the device has none. Finding one stops the music.
Record checkExistADV(int no) {
    const Record row =
        findLocalRow({.table = "advTextMasters", .conditions = {{.column = "no", .value = no}}, .limit = 1});
    if (!row.present() || !row["data"].isText()) return {};
    bgm().stop(10);
    return Record::parse(row["data"].text());
}

/// Plays the script through the story player; a script that it cannot play ends at once.
void readCheckADV(Owner scene, const Record& script, const Action& onEnd) {
    if (!makeScenario(scene, script, onEnd) && onEnd) onEnd();
}

/// Plays the story, then raises the progress and routes again; without a story it raises at once.
void playThenRaise(Owner scene, RouterScene groups, int story, int raiseTo, Group fading, double fadeMs) {
    // Saving comes first and routing is handed over as its callback, so checkTutorial reads the
    // raised number: from 0 the first story raises it to 1000, whose case starts the demo battle.
    const Action next = [scene, groups, raiseTo] {
        setPlayerStory(raiseTo, {.save = true}, scene.bind([scene, groups] { checkTutorial(scene, groups); }));
    };
    const Record script = checkExistADV(story);
    if (!script.present()) return next();
    bgm().free();
    fade(fading, fadeMs);
    // The buttons go with the background only; the second story fades the front group and leaves
    // them.
    if (fading == groups.bgGroup) fade(groups.buttonGroup, fadeMs);
    readCheckADV(scene, script, next);
}

void finalDownload(Owner scene) {
    lastScene().clear();
    networkFileDL(scene, std::vector<int>{5, 6, 8}, scene.bind([scene] {
        networkFileDL(scene, std::vector<int>{7}, scene.bind([scene] {
            // Reached only from the second download's callback, so the progress stays at 7777
            // until both steps have called back.
            setPlayerStory(earlierTutorialFinished, {.save = true});
            makeRareShopView(scene, RareShopMode::Tutorial);
            loading::playFunc();
            after(scene, 1000, [] {
                loading::stopFunc();
                switchTo("mode_home");
            });
        }));
    }));
}

void route(Owner scene, const RouterScene& groups, int progress) {
    switch (progress) {
    case 0: return playThenRaise(scene, groups, firstDemoStory, 1000, groups.bgGroup, 500);
    case 1000:
        // The number moves on before the battle starts, so the next routing, after the battle or a
        // restart, goes to the second story and not to the same battle again.
        setPlayerStory(1200, {.save = true});
        fade(groups.bgGroup, 500);
        fade(groups.buttonGroup, 500);
        return switchTo("mode_battle", Record::map({{"mode", "demo"}}));
    case 1100: return;
    case 1200: return playThenRaise(scene, groups, secondDemoStory, 1300, groups.frontGroup, 3000);
    case 1300:
        setPlayerStory(1400, {.save = true});
        return switchTo("mode_battle", Record::map({{"mode", "demo"}, {"demoCase", 2}}));
    case 1400:
    case 1500:
    case 1700:
    case 1800:
    case 1900:
    case 2100: return switchOnce("mode_map");
    case 1600: return switchOnce("mode_hero");
    case 2000: lastScene().clear(); return switchTo("mode_title_name");
    case 2200: return switchOnce("mode_gacha");
    case 7777: return finalDownload(scene);
    default: return switchTo("mode_logo");
    }
}

std::string readEventMarks() {
    const std::string marks = dataLoadSys(eventFile).value_or("");
    if (marks.empty()) dataSaveSys(eventFile, "");
    return marks;
}

} // namespace

TutorialDisplay checkTutorial(Owner scene, RouterScene groups, RouterMode mode) {
    const std::optional<int> progress = getPlayerStory();
    TutorialDisplay display;
    // The flags come from the number read before routing: at 1300 they are all false, though route
    // then raises the progress to 1400.
    if (progress && *progress < 1400) display = {false, false, false};
    // An unset progress has no row of the tutorial: the router leaves the scene as it is.
    if (mode == RouterMode::Route && progress) route(scene, groups, *progress);
    return display;
}

const std::string& routerLastScene() {
    return lastScene();
}

std::string recheckMessage(const Record& gem) {
    const std::string word = getWord("gem");
    return "未受け取り分の" + word + "を受け取りました\n" + word + " ＋" + gem.text();
}

void ipaRecheck(Owner scene) {
    ScriptBody body("recheck");
    body.item("device", setting().deviceCase);
    getDBdata(body.str(), scene.bind([scene](const Reply& reply) {
        const Record& data = reply.data();
        if (!succeeded(data) || !data["gem"].present()) return;
        setTopValue();
        showAlert(scene, recheckMessage(data["gem"]), {"はい"});
    }),
              {.address = scriptAddress("gemshop.php")});
}

void checkExistEventADV(Owner scene, std::string_view memo, Action onEnd) {
    // The brackets keep one key from matching inside a longer one: with "[ev10]" marked, a search
    // for "[ev1]" finds nothing.
    const std::string key = "[" + std::string(memo) + "]";
    std::string marks = readEventMarks();
    if (marks.find(key) != std::string::npos) return onEnd ? onEnd() : void();
    const Record row = findLocalRow(
        {.table = "advEventTextMasters", .conditions = {{.column = "memo", .value = std::string(memo)}}, .limit = 1});
    // Nothing is marked here, so the story can still play once a row with this memo is in the
    // table.
    if (!row.present()) return onEnd ? onEnd() : void();
    // Marked ahead of playing, so a story that is cut short or cannot be played does not come up
    // again.
    dataSaveSys(eventFile, marks + key);
    const Record script = Record::parse(row["data"].text());
    if (!makeScenario(scene, script, onEnd) && onEnd) onEnd();
}

} // namespace torva::old
