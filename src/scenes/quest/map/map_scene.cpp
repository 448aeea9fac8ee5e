/*
 * Takes a run from its reply to its next battle: a due story plays first, then the map is built
 * and the token walks to the next node, where the battle opens. The menu, the windows and the
 * automatic walk share `walk_`; they stop the token with `hold` and release it with `carryOn`.
 * Once it has arrived, neither moves it until `stayAtNode` sets it back to Paused. The chain,
 * party and dish window exist only after `buildMap`, which a story delays.
 */
#include "scenes/quest/map/map_scene.hpp"

#include "core/game_state.hpp"
#include "core/music_player.hpp"
#include "core/saved_files.hpp"
#include "core/scene_manager.hpp"
#include "platform/clock.hpp"
#include "platform/tween.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/common/guide/story.hpp"
#include "scenes/common/guide/tutorial.hpp"
#include "scenes/quest/map/map_guidance.hpp"
#include "scenes/quest/map/retreat_window.hpp"
#include "scenes/quest/requests.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"

namespace torva::quest {
namespace {

constexpr std::string_view autoFile = "mapAuto";

} // namespace

void MapScene::init(const Record& post) {
    groups_ = newSceneGroups(root());
    makeGlobalMenu(MenuMode::Del);
    post_ = RunPost::from(post);
}

void MapScene::initFucn() {
    requestRun(*this, post_, [this](const Reply& reply) {
        const auto run = reply.ok() ? Run::from(reply.data(), tutorialState()) : std::nullopt;
        // A failed reply and one without areas leave the same way, so past this point `run_` has
        // at least one area.
        if (!run) return leaveWithError("mode_quest", reply);
        run_ = *run;
        loaded();
    });
}

void MapScene::leave() {
    gm().setViewWhenFree("mode_quest");
}

void MapScene::initView() {
    if (const auto story = run_.dueStory())
        playScenario(*story);
    else
        buildMap();
}

void MapScene::playScenario(int scenarioNo) {
    const Shape cover = newShade(root(), 0);
    // Whoever ends the story takes `endStory_` out before calling it, so the cover is removed and
    // the map built only once.
    endStory_ = [this, cover] {
        cover.remove();
        buildMap();
    };
    const OnReply play = [this](const Reply& reply) {
        const Action end = std::exchange(endStory_, {});
        // `end` goes to the scenario if one can be made. Otherwise it runs here, and the map is
        // built before the error notice is shown.
        if (reply.ok() && makeScenario(*this, reply["scenario_data"], end)) return;
        end();
        if (!reply.ok()) makeNotice(reply.errorText());
    };
    const ScenarioKind kind = post_.eventNo ? ScenarioKind::Event : ScenarioKind::Main;
    tween::to(cover,
              {.time = 500, .alpha = 1, .onComplete = [=, this] { requestScenario(*this, scenarioNo, play, kind); }});
}

void MapScene::buildMap() {
    bgm().loadPlay(homeMusic);
    makeGlobalMenu("map", {.topHide = true, .sideHide = true, .backFunc = [this] { offerRetreat(); }});
    // Only a stored "1" turns the automatic walk on, and not while `tutorialCheck()` holds.
    autoWalk_ = loadSavedText(autoFile) == "1" && !tutorialCheck();
    layout_ = loadUIData(groups_.main, groups_.bg, "mode_map");
    addTitle();
    chain_.emplace(groups_.main, run_, [this] { walkOn(); });
    // The column changes the record that `run_.party` also refers to, which is how `enterBattle`
    // sees switched rows. The dish window takes `*party_`, so the column has to be made first.
    party_.emplace(layout_.group("teamGroup"), run_.party);
    layout_["teamGroup"].toFront();
    dishes_.emplace(groups_.main, *party_, run_.party["use_item"], post_.teamNo);
    for (const char* face : {"autoButtonOn", "autoButtonOff"})
        Push(layout_[face], [this] { switchAuto(); });
    Push(layout_["itemButton"], [this] { toggleDishes(); });
    showAutoFace();
    carryOn();
    guideOnMap(*this, MapMoment::Opened);
}

void MapScene::addTitle() const {
    const Node belt = layout_["upBelt"];
    newText(groups_.main, run_.areas.front()["name"].text(), {.size = 10, .color = white})
        .at(belt.x(), belt.y() + belt.getHeight() - 8);
}

void MapScene::walkOn() {
    // Walking and Arrived come back unchanged, so a repeated press ends here. Idle and Paused
    // become Walking.
    const Walk before = std::exchange(walk_, afterGo(walk_));
    if (before == walk_) return;
    makeGlobalMenu(MenuMode::SideHide);
    chain_->setPressable(false);
    // After a failed save of the rows the token already stands at the node, so it arrives again
    // without walking.
    if (reachedNode_)
        arrive();
    else if (before == Walk::Paused)
        chain_->resumeWalk();
    else
        chain_->startWalk([this] { arrive(); });
}

void MapScene::hold() {
    if (walk_ == Walk::Arrived) return;
    // An Idle token stays Idle, so the next go starts its walk instead of resuming one.
    walk_ = afterHold(walk_);
    chain_->pauseWalk();
    makeGlobalMenu(MenuMode::SideShow);
}

void MapScene::carryOn() {
    if (autoWalk_)
        walkOn();
    else
        chain_->setPressable(true);
}

void MapScene::arrive() {
    // From here `hold` and `offerRetreat` return at once, so neither can interrupt the half second
    // before the battle.
    walk_ = Walk::Arrived;
    reachedNode_ = true;
    after(*this, 500, [this] { enterBattle(); });
}

void MapScene::enterBattle() {
    const Action fight = [post = run_.battlePost(post_)] { gm().setViewWhenFree("mode_battle", post); };
    // Switched rows must be saved before the fight, and a reply without `result` counts as a
    // refusal. The column still reports the switch afterwards, so the next try sends the rows
    // again.
    if (!party_->rowsSwitched()) return fight();
    requestRows(*this, post_.teamNo, positionList(run_.party), [this, fight](const Reply& reply) {
        if (reply.ok() && reply["result"].isSet()) return fight();
        stayAtNode();
        makeNotice(reply.errorText());
    });
}

void MapScene::stayAtNode() {
    // `hold` ignores an arrived token, so the state has to change first.
    walk_ = Walk::Paused;
    hold();
    chain_->setPressable(true);
}

void MapScene::switchAuto() {
    autoWalk_ = !autoWalk_;
    dishes_->close();
    // Switching off stops a token on its way; switching on leaves it to `carryOn` to start or
    // resume it.
    if (!autoWalk_) hold();
    carryOn();
    showAutoFace();
    dataSaveSys(autoFile, autoWalk_ ? "1" : "0");
}

void MapScene::showAutoFace() const {
    layout_["autoButtonOn"].setVisible(autoWalk_);
    layout_["autoButtonOff"].setVisible(!autoWalk_);
}

void MapScene::toggleDishes() {
    hold();
    if (dishes_->isOpen()) {
        dishes_->close();
        carryOn();
    } else {
        dishes_->open();
    }
    guideOnMap(*this, dishes_->isOpen() ? MapMoment::DishesOpened : MapMoment::DishesClosed);
}

void MapScene::offerRetreat() {
    if (walk_ == Walk::Arrived) return;
    hold();
    openRetreatWindow(run_, Owner(*this).bind([this] { carryOn(); }));
}

void MapScene::onRequestDropped() {
    // What was being waited for decides: a dropped story gives way to the map, a dropped save of
    // the rows returns the player to the node, and the rest is left to the base scene.
    if (endStory_)
        std::exchange(endStory_, {})();
    else if (walk_ == Walk::Arrived)
        stayAtNode();
    else
        LoadingScene::onRequestDropped();
}

void MapScene::final() {
    releaseDevice();
}

} // namespace torva::quest
