/*
 * Puts the battle on the screen by answering the calls that the rules make through `Presenter`.
 * Most of them go on to the view of the unit concerned, found by its id, or to the controls, the
 * order strip or an effect. Where a call brings a `Done`, the presentation passes it on to report
 * its end, which lets the rules continue. Pausing works through the shared `hold_`, which
 * `mainLoop` must update once a frame.
 */
#include "scenes/battle/view/battle_view.hpp"

#include "core/music_player.hpp"
#include "core/sound_player.hpp"
#include "platform/runtime.hpp"
#include "scenes/battle/effects/bands.hpp"
#include "scenes/battle/effects/cut_in.hpp"
#include "scenes/battle/effects/outcome.hpp"
#include "scenes/battle/effects/stagecraft.hpp"
#include "scenes/battle/view/battle_guide.hpp"

namespace torva::battle {
namespace {

constexpr Point firstSlot{113, 268};
constexpr double slotSpacing = 120;
constexpr double enemyRowY = 18;
constexpr double enemySpacing = 140;

} // namespace

// Members are built in the order of their declaration: `random_` before the battle that draws from
// it, and the battle before the controls that read its setup. The battle receives this object
// before layout, strip and controls exist, so its constructor must not call the presenter.
BattleView::BattleView(Group main, Group background, BattleSetup setup, Handlers handlers)
    : main_(main), handlers_(std::move(handlers)), random_(chance().bits()), battle_(std::move(setup), random_, *this),
      layout_(loadUIData(main, background, "mode_battle")), unitLayer_(newGroup(main)),
      strip_(layout_.group("timeLineGroup"), layout_["timeLine"].position()),
      controls_(layout_, battle_, hold_, handlers_.retreat) {
    if (const std::string& scenery = battle_.setup().mapBg; !scenery.empty()) {
        // The layout has already filled the background, so its content makes way for the stage's
        // scenery. With no scenery named, it stays.
        background.removeChildren();
        setImage(background, backgroundPath(scenery)).at(screen::center);
    }
    // The unit layer was created after the layout and would otherwise cover these groups.
    for (const char* name : {"timeLineGroup", "bottomGroup", "infoGroup"})
        layout_[name].toFront();
}

void BattleView::giveUp() {
    // Also drops actions still waiting in `whenReleased`, such as an offer to continue, before the
    // hold ends. The pause must be released as well, because the outcome waits for the battle to
    // be free.
    tween::cancel(battleTag);
    controls_.release();
    battle_.retreat();
}

void BattleView::wait(double ms, Done done) {
    after(main_, ms, std::move(done));
}

void BattleView::playSound(const std::string& path) {
    sound().play(path);
}

void BattleView::playMusic(const std::string& path) {
    bgm().loadPlay(path);
}

void BattleView::addPlayer(int slot, const Unit* unit) {
    // Slots count from 1: slot 3 stands 240 to the right of the first.
    const Point place = firstSlot + Point{slotSpacing * (slot - 1), 0};
    if (unit)
        units_.emplace_back(unitLayer_, place, *unit, battle_, hold_);
    else
        UnitPlate::addEmpty(newGroup(unitLayer_).at(place));
}

void BattleView::addEnemies(int waveNo, const Units& enemies) {
    // Enemies of earlier waves are hidden, not erased, since removing them would shift the views
    // behind them away from their ids. Players hold the lowest ids and are skipped.
    for (std::size_t id = battle_.players().size(); id < units_.size(); ++id)
        units_[id].body().setVisible(false);
    // Centres the wave: three enemies stand at -140, 0 and +140 from the middle. The size becomes
    // a double before the subtraction, which keeps it out of unsigned arithmetic.
    const double firstX = screen::centerX - enemySpacing / 2 * (static_cast<double>(enemies.size()) - 1);
    for (const Unit* enemy : enemies) {
        const Point place{firstX + enemySpacing * enemy->index, enemyRowY};
        const UnitView& view = units_.emplace_back(unitLayer_, place, *enemy, battle_, hold_);
        if (waveNo == 1) view.body().toBack();
    }
}

void BattleView::playWaveBand(int waveNo, Done done) {
    main_.insert(waveChangeEffect(waveNo, {}, std::move(done)));
}

void BattleView::playTurnBand(int turnNo, int limit, Done done) {
    controls_.showTurn(turnNo);
    // Comes before the band, which runs under the battle tag: if the tutorial takes a hold here,
    // the next update stops the band until the navigator has finished.
    guideTurn(main_, turnNo, hold_);
    battleTurnEffect(main_, turnNo, limit, {battle_.speedLevel(), battleTag}, std::move(done));
}

void BattleView::announceStageEvent(const StageEvent& event, Done done) {
    stageEffectAnim(event.record, std::move(done));
}

void BattleView::showSuddenDeath(int percent) {
    showSuddenDeathBanner(main_, percent, battleTag);
}

void BattleView::playCutIn(const Unit& actor, const Skill& skill, Done done) {
    const UnitLook& look = actor.look;
    skillCutInEffect({actor.no, look.avatarNo, look.imageNo, look.skillPos},
                     look.isCharacter ? CutInSide::Player : CutInSide::Enemy, skill.name, {}, std::move(done));
}

void BattleView::playHits(const Unit& target, const Effect& effect, std::vector<int> frames, Action hit, Done done) {
    viewOf(target).effect(effect, std::move(done), std::move(frames), std::move(hit));
}

void BattleView::moveToRow(const Unit& player, bool animated, Done done) {
    viewOf(player).figure().moveToRow(animated, std::move(done));
}

void BattleView::showFocus(const Unit* enemy) {
    for (const UnitView& view : units_)
        view.showFocus(enemy);
}

// The offer and the outcome wait for an open pause dialog, whose retreat would otherwise end the battle a second time.

void BattleView::offerContinue(int cost, std::function<void(bool)> answer) {
    whenReleased(main_, [this, cost, answer = std::move(answer)] { handlers_.offerContinue(cost, answer); });
}

void BattleView::playOutcome(bool won, Done done) {
    whenReleased(main_, [won, done = std::move(done)] { battleResultEffect(won, done).moveBy(0, -60); });
}

} // namespace torva::battle
