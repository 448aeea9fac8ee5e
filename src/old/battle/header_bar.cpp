/*
 * Builds the header over a battle with the controls at its sides, keeps the time limit's text
 * current and handles the way out. The constructor puts up the bar at once and the side controls
 * after a short delay, since those depend on the battle's state and on whether a fight with a time
 * limit exists. Presses change the shared BattleState first, then the saved user data and the
 * running fight where there is one. The callbacks hold this, so the object must stay at its
 * address for as long as they can run. Leaving goes through pressBack(), which sends boss fights
 * on to leaveBoss() after a confirmation.
 */
#include "old/battle/header_bar.hpp"

#include "core/game_state.hpp"
#include "core/request.hpp"
#include "core/settings.hpp"
#include "old/battle/field_view.hpp"
#include "old/battle/result_view.hpp"
#include "platform/tween.hpp"
#include "scenes/common/guide/pointer.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/button.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/image.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>

namespace torva::old::battle {
namespace {

constexpr double barY = 20;

// Text wider than the space is scaled down as a whole, never up: 96 wide in a space of 48 gets the
// scale 0.5. A space of zero or less counts as 1, so the scale stays positive, and the check on
// the text's own width avoids a division by zero.
Text fitted(Group parent, std::string_view text, double width, double size) {
    Text shown = newText(parent, text, {.size = size, .color = white, .outline = black});
    if (shown.width() > width && shown.width() > 0) shown.setScale(std::max(width, 1.0) / shown.width());
    return shown;
}

/// Where a control that slides in to that x comes to rest.
Bounds restingBounds(Node control, double x) {
    // The control is moved, measured and put back within this call, so its slide still begins
    // where it stood.
    const double start = control.x();
    control.setX(x);
    const Bounds rest = control.contentBounds();
    control.setX(start);
    return rest;
}

} // namespace

HeaderBar::HeaderBar(Owner owner, BattleState& battle) : owner_(owner), battle_(battle) {
    buildBar();
    after(owner_, 50, [this] { buildControls(); });
}

void HeaderBar::buildBar() {
    const double middle = screen::middle().x;
    // Starts at y -80, above the screen's top edge, and comes down to barY.
    bar_ = newGroup(battle_.frontGroup).at(middle, barY - 100);
    tween::to(bar_, {.time = 300, .delay = 200, .y = barY, .easing = Easing::OutCubic});
    left_ = newGroup(battle_.frontGroup);
    right_ = newGroup(battle_.frontGroup);
    // The three groups are hidden, not left out, so the code that fills them needs no tutorial
    // case. buildSlidingControls() shows right_ again when the tutorial leads to the squad.
    if (battle_.tutorial()) {
        bar_.setVisible(false);
        left_.setVisible(false);
        right_.setVisible(false);
    }
    setImage(bar_, "image/ui/battle/battle_header.png");
    markBackWay(makeGeneralButton(bar_, "image/ui/battle/battle_backhome.png").at(-middle + 20, 0).onPress([this] {
        pressBack();
    }));
    playerDPStext_ =
        newText(bar_, "DPS 0.0", {.size = 8, .color = white, .outline = black}).anchored({0, 0.5}).at(-middle + 40, -8);
    const Record round = battle_.start.round;
    // A count missing from the user data is skipped before x moves on, so the next one takes its
    // place: without stamina the coins stand at 20, not at 84.
    double x = 20;
    for (const auto& [item, icon] : {std::pair{itemStamina, 1}, std::pair{itemCoin, 2}}) {
        const Record record = USER_DATA()["items"][item];
        if (record["num"].absent()) continue;
        setImage(bar_, fmt::format("image/ui/globalmenu/head_icon{}.png", icon)).at(x, -8).withScale(0.35);
        newText(bar_, record["num"].text(), {.size = 8, .color = white, .outline = black})
            .anchored({0, 0.5})
            .at(x + 9, -8);
        x += 64;
    }
    // The bar's origin is the screen's middle, so this is the right edge of the screen. When the
    // hourly yields are shown, the limit becomes the left edge of the coin icon instead.
    double roundRight = middle;
    if (round["hourCoin"].present() && round["hourExp"].present()) {
        const Image coin = setImage(bar_, "image/ui/icon/fight_drop_coin.png").at(20, 8).withScale(0.35);
        roundRight = coin.x() - coin.getWidth() / 2;
        newText(bar_, round["hourCoin"].text() + "/h", {.size = 8, .color = white, .outline = black})
            .anchored({0, 0.5})
            .at(29, 8);
        setImage(bar_, "image/ui/icon/fight_drop_exp.png").at(84, 8).withScale(0.35);
        newText(bar_, round["hourExp"].text() + "/h", {.size = 8, .color = white, .outline = black})
            .anchored({0, 0.5})
            .at(93, 8);
    }
    if (round["name"].present() && round["chapterName"].present()) addRoundName(round, roundRight);
}

/// The chapter and the round read as one line under the DPS, which ends short of what stands right of it.
void HeaderBar::addRoundName(const Record& round, double right) {
    // With the screen's middle at 160 and a chapter text 40 wide, left is -120 and the round
    // starts at -75. If right is 14, 14 - 6 + 75 leaves 83, so the cap of 70 decides; further
    // left, the free space does.
    const double left = -screen::middle().x + 40;
    const Text chapter = fitted(bar_, round["chapterName"].text(), 48, 9).anchored({0, 0.5}).at(left, 8);
    const double roundLeft = left + chapter.getWidth() + 5;
    fitted(bar_, "Chapter" + round["name"].text(), std::min(70.0, right - 6 - roundLeft), 9)
        .anchored({0, 0.5})
        .at(roundLeft, 8)
        .named("roundName");
}

/// On, the button pulses in its own colours; off, it is grey and still.
void HeaderBar::showAuto(Node button) {
    Button face(button.id());
    // Any earlier pulse ends first, so turning auto mode on again does not stack a second one and
    // turning it off leaves the button still.
    flashingCancel(button);
    if (battle_.autoMode) {
        face.resetEffect();
        flashing(button);
    } else {
        face.changeEffect(Filter::Grey);
    }
}

void HeaderBar::buildControls() {
    // Has to come before the field is told, as the slides fill restingPlaces_.
    buildSlidingControls();
    // The numbers of the hits keep clear of the controls from the first hit, while they still slide in.
    if (battle_.field && !battle_.tutorial()) battle_.field->keepNumbersClearOf(restingPlaces_);
}

void HeaderBar::buildSlidingControls() {
    const Size size = screen::size();
    const double top = 58;
    const auto slide = [this](Node control, double x) {
        // Measured before the tween is started, while x is still the starting place.
        restingPlaces_.push_back(restingBounds(control, x));
        tween::to(control, {.time = 500, .x = x});
    };
    if (!battle_.tutorial()) {
        Button autoButton = makeGeneralButton(left_, "image/ui/battle/battle_auto.png").at(-40, top);
        // The new state goes to the battle, the saved data and the fight before showAuto() reads
        // it back from the battle. The fight may not exist yet, in which case only the first two
        // are set.
        autoButton.onPress([this, autoButton] {
            battle_.autoMode = !battle_.autoMode;
            USER_DATA().set("battleAutoMode", battle_.autoMode);
            if (battle_.fight) battle_.fight->setAutoMode(battle_.autoMode);
            showAuto(autoButton);
        });
        showAuto(autoButton);
        slide(autoButton, 26);
    }
    // The plate is made only if the fight and its limit exist by now; otherwise limit_ stays empty
    // and update() does nothing for the whole battle.
    if (battle_.fight && battle_.fight->timeLimit()) {
        Group plate = newGroup(left_).at(-60, top + 32);
        setImage(plate, "image/ui/common/chapter_0.png");
        limit_ = newText(plate, "制限時間 00:00", {.size = 9, .color = white, .outline = black});
        // The resting place is measured with the placeholder text; update() then puts in the real
        // time without waiting for the next frame.
        slide(plate, 46);
        update();
    }
    // The tutorial's fights show no controls, but for the way to the squad that they lead to while it has room.
    if (battle_.tutorial() && battle_.leadToSquad) right_.setVisible(true);
    if (battle_.tutorial() && !battle_.leadToSquad) return;
    double y = formationButtonPlace().y;
    if (!battle_.boss()) {
        // The squad button must stay first: the tutorial returns after one pass, and so gets
        // neither the stage button nor the speed.
        for (const auto& [image, scene] : {std::pair{"image/ui/battle/battle_formation.png", "mode_team"},
                                           std::pair{"image/ui/battle/battle_selectstage.png", "mode_stage"}}) {
            // An own copy of the name, which the press handler keeps after the loop has moved on.
            const std::string name = scene;
            Button button = makeGeneralButton(right_, image).at(size.width + 40, y);
            button.onPress([this, name] {
                battle_.leaveTo(name, name == "mode_stage" ? Record::map({{"case", "mainstage"}}) : Record{});
            });
            slide(button, formationButtonPlace().x);
            // Past the tutorial's own fights the finger marks the way to the squad with no veil, as it marks the boss.
            if (name == "mode_team" && battle_.leadToSquad && !battle_.tutorial())
                newGuideFinger(newGroup(button).named("squadLead"), {.position = {-24, 28}});
            if (battle_.tutorial()) return;
            y += 34;
        }
    }
    if (battle_.boss() || setting().sandbox) {
        // y is where the loop left it: 68 below the first button's place in an ordinary battle,
        // and that place itself against a boss, where the loop is skipped.
        Group speed = newGroup(right_).at(size.width + 40, y);
        setImage(speed, "image/ui/battle/battle_speedbase.png");
        Image picture = setImage(speed, fmt::format("image/ui/battle/battle_speed{}.png", battle_.masterSpeed));
        // The nearly transparent rectangle takes the press; the picture beneath it only shows the
        // speed.
        makeRectButton(speed, "", {.width = 44, .height = 30}).withAlpha(0.01).onPress([this, picture] {
            // Counts up and wraps to 1: with a maximum of 3 the presses give 2, 3, 1. Each value
            // needs its own battle_speed picture.
            battle_.masterSpeed = battle_.masterSpeed >= masterSpeedMAX ? 1 : battle_.masterSpeed + 1;
            USER_DATA().set("battleSpeed", battle_.masterSpeed);
            if (battle_.fight) battle_.fight->setSpeed(battle_.masterSpeed);
            picture.setPath(fmt::format("image/ui/battle/battle_speed{}.png", battle_.masterSpeed));
        });
        slide(speed, size.width - 26);
    }
}

void HeaderBar::update() {
    // limit_ is alive only when a plate was built, so this can be called in each frame of a battle
    // without a limit.
    if (!limit_.alive() || !battle_.fight) return;
    if (auto left = battle_.fight->timeLimit()) limit_.setText("制限時間 " + limitText(*left));
}

void HeaderBar::pressBack() {
    // A scene change already under way is not started a second time.
    if (battle_.phase == ScenePhase::Switching) return;
    if (!battle_.boss()) return battle_.leaveTo("mode_home");
    // The fight stands still while the question is open; declining lets it go on.
    battle_.pauseFlag = true;
    confirm(
        owner_, "ボスと戦闘中です。\n離脱すると敗北になりますが\nよろしいですか？", [this] { leaveBoss(); },
        [this] { battle_.pauseFlag = false; });
}

void HeaderBar::leaveBoss() {
    const auto refused = [](const Reply& reply) { makeNotice(reply.errorText()); };
    // Union and event bosses leave only once the server has accepted; a refusal shows its text and
    // stays in the battle. Other kinds go home without a request.
    if (battle_.kind == BattleKind::UnionBoss) {
        // The fight lost is reported as a result: the squad's experience and its rest are filed as a result's are.
        send(owner_,
             Request(4308)
                 .number("win", 0)
                 .number("boss_hp", -1)
                 .number("damage", battle_.fight ? std::floor(battle_.fight->allDemage()) : 0)
                 .number("team_pid", battle_.teamId())
                 .files([](const Reply& reply) {
                     if (reply.ok()) fileBattleResult(reply.data());
                 }),
             [this, refused](const Reply& reply) {
                 if (!reply.ok()) return refused(reply);
                 battle_.leaveTo("mode_union", Record::map({{"case", "mission"}}));
             });
        return;
    }
    if (battle_.kind == BattleKind::EventBoss) {
        send(owner_, Request(4902), [this, refused](const Reply& reply) {
            if (!reply.ok()) return refused(reply);
            battle_.leaveTo("mode_stage", Record::map({{"case", "eventstage"}, {"view", "battle"}}));
        });
        return;
    }
    battle_.leaveTo("mode_home");
}

} // namespace torva::old::battle
