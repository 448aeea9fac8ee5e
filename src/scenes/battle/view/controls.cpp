/*
 * Lets the player change the battle's speed and pause it, and shows the turn and wave. The speed
 * level lives in the battle, and the buttons are redrawn from it. A pause holds the battle through
 * `userPaused_`, from the press until `release` ends that lifetime, whether the player resumes or
 * the view calls it.
 */
#include "scenes/battle/view/controls.hpp"

#include "core/game_state.hpp"
#include "core/layers.hpp"
#include "core/saved_files.hpp"
#include "core/scene_manager.hpp"
#include "scenes/battle/rules/battle_report.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/press.hpp"

#include <fmt/format.h>

namespace torva::battle {
namespace {

constexpr std::string_view speedFile = "battleSpeed";

std::string speedButtonName(int level) {
    return fmt::format("speed{}Button", level);
}

Text newCounter(Group info, std::string_view text) {
    return newText(info, text, {.size = 10, .color = rgb(255, 255, 0)});
}

} // namespace

Controls::Controls(const Layout& layout, Battle& battle, BattleHold& hold, Action onRetreat)
    : layout_(layout), battle_(battle), hold_(hold), onRetreat_(std::move(onRetreat)),
      turnText_(newCounter(layout.group("infoGroup"), "0").anchored(anchor::right).at(0, -11)),
      waveText_(newCounter(layout.group("infoGroup"), "").at(-5, 10)) {
    showWave(0, battle.setup().totalWave());
    // The tutorial starts at speed 1. `setSpeed` writes no file, so this leaves the player's saved
    // choice alone.
    setSpeed(tutorialCheck() ? 1 : Record(loadSavedText(speedFile)).integer(1));
    // There is one button per level, and `setSpeed` shows just the current one. A press on any of
    // them moves to the next level.
    for (int level = 1; level <= topSpeedLevel; ++level)
        Push(layout_[speedButtonName(level)], [this] { raiseSpeed(); });
    layout_.image("pauseButton").changeEffect();
    Push(layout_["pauseButton"], [this] { pause(); });
}

void Controls::showTurn(int turnNo) const {
    turnText_.setText(std::to_string(turnNo));
}

void Controls::showWave(int waveNo, int totalWave) const {
    waveText_.setText(fmt::format("{}/{}", waveNo, totalWave));
}

void Controls::setSpeed(int level) const {
    battle_.setSpeedLevel(level);
    for (int button = 1; button <= topSpeedLevel; ++button)
        layout_[speedButtonName(button)].setVisible(button == battle_.speedLevel());
}

void Controls::raiseSpeed() const {
    // Wraps from the top to 1: if the top were 3, the levels would go 1, 2, 3, 1.
    setSpeed(battle_.speedLevel() % topSpeedLevel + 1);
    dataSaveSys(speedFile, std::to_string(battle_.speedLevel()));
}

void Controls::pause() {
    const BattleType type = battle_.setup().type;
    const bool debug = type == BattleType::Debug;
    // A finished battle can't be paused, nor can one in the tutorial, unless it is a debug battle.
    if (battle_.finished() || (tutorialCheck() && !debug)) return;
    // An earlier `release` has ended this lifetime, so it is renewed before the hold takes it; the
    // hold drops owners that are no longer alive.
    userPaused_.renew();
    hold_.keepWhile(userPaused_);
    layout_.image("pauseButton").resetEffect();
    confirm(layout_.rootGroup(), retreatQuestion(type), onRetreat_, [this] { release(); });
    if (debug) showSandboxButton();
}

void Controls::showSandboxButton() {
    // In front of the dialog, whose backdrop would take the press.
    sandboxButton_ = setImage(layers().now_front, "image/ui/SideUI_Back.png");
    // The button lies in another layer than `bottomGroup`, so the point is converted from that
    // group's coordinates.
    sandboxButton_.setPosition(layout_["bottomGroup"].localToContent({0, -50}));
    Push(sandboxButton_, [] { gm().setView(infoOf(BattleType::Debug).returnScene); });
}

void Controls::release() {
    // The tweens don't move at once: the hold notices the ended lifetime at its next update, and
    // stays if another owner remains.
    userPaused_.end();
    layout_.image("pauseButton").changeEffect();
    sandboxButton_.remove();
}

} // namespace torva::battle
