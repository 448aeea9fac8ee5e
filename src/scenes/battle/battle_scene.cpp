/*
 * Takes a battle from its post to its result. init reads the post into setup_, initFucn sends the
 * start request if the battle has one, and initView runs the optional scenario, then the intro,
 * then the fight. setup_ gathers the post and the start reply, and the later stages read
 * everything from it. The view reports back through handlers: a retreat is settled here, and a
 * finished fight goes to the aftermath.
 */
#include "scenes/battle/battle_scene.hpp"

#include "core/game_state.hpp"
#include "core/music_player.hpp"
#include "core/scene_manager.hpp"
#include "core/settings.hpp"
#include "platform/device.hpp"
#include "platform/keyboard.hpp"
#include "scenes/battle/continue_offer.hpp"
#include "scenes/battle/effects/intros.hpp"
#include "scenes/battle/requests.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/common/guide/story.hpp"

namespace torva::battle {

void BattleScene::init(const Record& post) {
    device::setIdleTimer(false);
    newRect(root(), 2 * screen::width, 2 * screen::height).at(screen::center).filled(black);
    bgGroup_ = newGroup(root());
    mainGroup_ = newGroup(root());
    makeGlobalMenu(MenuMode::Del);
    setup_ = readPost(post);
    // Outside the sandbox a debug battle is dropped, and the scene then leaves as it does for a
    // post that names no battle.
    if (setup_ && setup_->type == BattleType::Debug && !setting().sandbox) setup_.reset();
}

void BattleScene::initFucn() {
    if (!setup_) return LoadingScene::leave();
    const std::optional<BattleRequest> request = startRequest(*setup_);
    // A battle without a start request has nothing to wait for and counts as loaded at once.
    if (!request) return loaded();
    if (const std::string_view music = setup_->info().startMusic; !music.empty()) bgm().loadPlay(music);
    requestStart(*this, setup_->type, *request, [this](const Reply& reply) { readStart(reply); });
}

void BattleScene::readStart(const Reply& reply) {
    // A stage without waves counts as won, so a reply without its stage must not get that far.
    if (!reply.ok() || !reply["team_data"].isCollection() || reply["stage_data"].empty()) return leave();
    readStartReply(*setup_, reply.data());
    loaded();
}

void BattleScene::leave() {
    // Without a setup there is no battle type to name a scene to return to, so the base class
    // decides.
    if (!setup_) return LoadingScene::leave();
    gm().setViewWhenFree(setup_->info().refusedScene);
}

void BattleScene::initView() {
    // When makeScenario returns false, the intro is started here; otherwise the callback starts
    // it.
    if (!makeScenario(*this, setup_->stageData["scenario"], [this] { playIntro(); })) playIntro();
}

void BattleScene::playIntro() {
    const Action begin = Owner(*this).bind([this] { startBattle(); });
    switch (setup_->info().intro) {
    case Intro::None: return startBattle();
    case Intro::Raid: return raidEffect(setup_->stageData, setup_->mapBg, begin);
    case Intro::Arena: return arenaEffect(setup_->userData, setup_->vsUserData, begin);
    }
}

void BattleScene::startBattle() {
    // The master table goes into the setup before the view is built from it.
    setup_->charaMaster = _getMaster("chara_master");
    view_.emplace(mainGroup_, bgGroup_, *setup_,
                  BattleView::Handlers{.retreat = [this] { retreat(); },
                                       .offerContinue = std::bind_front(offerContinue, Owner(*this)),
                                       .finish = [this] { aftermath_.emplace(*this, view_->battle()).report(); }});
    view_->start();
}

void BattleScene::playView() {
    // Until startBattle has run, during the scenario and intro, there is no view to drive.
    if (view_) view_->mainLoop();
}

void BattleScene::retreat() {
    const Action goBack = [this] { follow(*this, retreatRoute(*setup_)); };
    // Abandoning a stage waits for a successful reply before the player is led away, while Leave
    // goes at once. Lose and Resume stay in the view, as a defeat or as the fight going on.
    switch (setup_->info().retreat) {
    case Retreat::AbandonStage: return requestRetreat(*this, onSuccess([goBack](const Reply&) { goBack(); }));
    case Retreat::Leave: return goBack();
    case Retreat::Lose: return view_->giveUp();
    case Retreat::Resume: return view_->resume();
    }
}

void BattleScene::touch(const TouchEvent&) {
    keyboard::release();
}

void BattleScene::final() {
    keyboard::release();
    device::setIdleTimer(true);
    tween::cancel(battleTag);
}

} // namespace torva::battle
