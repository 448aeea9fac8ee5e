// The field's HUD: the skill buttons, the central gauge, the boss challenge, help, the sandbox's monster picker and
// the tutorial's guidance.

#include "old/battle/field_view.hpp"

#include "old/common/data/earlier_state.hpp"
#include "old/common/frame/navigator.hpp"
#include "platform/tween.hpp"
#include "scenes/common/guide/pointer.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/button.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace torva::old::battle {
namespace {

// Only vertical offsets from the screen's middle are multiplied by this; horizontal ones are used
// as they stand. An offset of 90 becomes about 76.
constexpr double hudFit = 480.0 / 565.0;
// Slots 1 to 3 form the right column and 4 to 6 the left one, which leans outwards by 4 units a
// row. The x values count from 47 left of the middle, so 95 lands 48 right of it and 0 lands 47
// left.
constexpr std::array<Point, 6> buttonPlaces{{{95, 90}, {95, 155}, {95, 220}, {0, 102}, {-4, 162}, {-8, 222}}};
/// A guide's help picture, 112 by 144 at this scale, ends above the speaker, who stands 25 below the middle.
constexpr double guidePictureScale = 0.2;
constexpr double guidePictureY = 78;

std::string skillArt(std::string_view name) {
    return "image/ui/battle/skillbutton/" + std::string(name);
}

} // namespace

// A slot outside 1 to 6 takes the nearest end's place, so the lookup stays inside the array. Slot
// 1 comes out 48 right of and about 76 below the middle.
Point skillButtonPlace(int slot) {
    const Point place = buttonPlaces[static_cast<std::size_t>(std::clamp(slot, 1, 6) - 1)];
    return {screen::middle().x + place.x - 47, screen::middle().y + place.y * hudFit};
}

// The button, the tutorial's pointer and the height of the guiding line's box all take their place
// from here, so a change moves them together.
Point bossButtonPlace() {
    return {screen::middle().x + 75, screen::middle().y + 35 * hudFit};
}

Point formationButtonPlace() {
    return {screen::size().width - 26, 58};
}

// Half strength gives -(38 - 19) = -19 degrees. A max of 0 counts as upright and avoids the
// division. The sum is not clamped, so it is up to the caller to keep it within 0 and max.
double arcRotation(double sum, double max) {
    if (max <= 0) return 0;
    return -(38 - sum / max * 38);
}

// The buttons are built empty, before any unit exists; readySkillButton later fills in the
// portrait, the gauges and the unit, and a button without a unit ignores taps.
void FieldView::buildSkillButtons() {
    for (int slot = 1; slot <= 6; ++slot) {
        SkillButton& button = skillBT_[static_cast<std::size_t>(slot - 1)];
        button.group = newGroup(mainGroup_).at(skillButtonPlace(slot));
        button.group.setScale(slot <= 3 ? 0.95 : 0.8);
        setImage(button.group, skillArt("fight_skill_bg1.png"));
        Image left = setImage(button.group, skillArt("fight_skill_gear1.png")).at(-40, 0);
        Image right = setImage(button.group, skillArt("fight_skill_gear2.png")).at(40, 0);
        button.portrait = setImage(button.group, skillArt("fight_card_nil.png")).at(0, -2);
        setImage(button.group, skillArt("fight_skill_bg6.png")).at(0, -2);
        newRect(button.group, 84, 5).filled(rgb(25, 30, 45)).at(0, -27);
        // The bar is anchored at its left end, so a change of its length leaves that end in place.
        // Its 82 units inside the 84 of the dark track leave a rim of one unit on each side.
        button.skillFill = newRect(button.group, 82, 3).filled(rgb(80, 200, 255)).anchored({0, 0.5}).at(-41, -27);
        newRect(button.group, 84, 5).filled(rgb(25, 30, 45)).at(0, 27);
        button.hpFill = newRect(button.group, 82, 3).filled(rgb(90, 230, 110)).anchored({0, 0.5}).at(-41, 27);
        // Both fills stay transparent until a unit takes the slot, so that an empty slot shows
        // only the dark tracks.
        button.skillFill.setAlpha(0);
        button.hpFill.setAlpha(0);
        button.skillButtonEffect = newGroup(button.group);
        // readySkillButton finds the layers to animate by the name "pulse"; a layer without it
        // stands still.
        setImage(button.skillButtonEffect, skillArt("fight_skill_bg4.png")).named("pulse");
        setImage(button.skillButtonEffect, skillArt("fight_skill_bg7.png")).withAlpha(0.5);
        setImage(button.skillButtonEffect, skillArt("fight_skill_bg8.png")).withAlpha(0.8);
        setImage(button.skillButtonEffect, skillArt("fight_skill_bg9.png")).named("pulse");
        // The glow is hidden through its group, while the pulsing works on the layers inside. The
        // pulse can therefore run on without making the glow appear.
        button.skillButtonEffect.setAlpha(0);
        // Outside the sandbox these two texts are never made and their handles stay empty.
        if (options_.sandbox) {
            button.skillDtext = newText(button.group, "", {.size = 7, .color = white, .outline = black}).at(-26, -31);
            button.hpDtext = newText(button.group, "", {.size = 7, .color = white, .outline = black}).at(-28, 20);
        }
        // The two gears turn against each other. A full turn ends on the picture it began with, so
        // the repeat shows no jump.
        for (const auto& [gear, turn] : {std::pair{left, 360.0}, std::pair{right, -360.0}})
            tween::to(gear, {.time = 3000, .rotation = turn, .iterations = forever});
        // The handler looks the button up by slot when it is tapped, so it meets the unit that
        // holds the slot then, also after a continue has put in a new one.
        button.group.onTap([this, slot](const TapEvent&) {
            SkillButton& pressed = skillBT_[static_cast<std::size_t>(slot - 1)];
            if (!pressed.touchable || !pressed.unit) return true;
            if (options_.onSkillButton) options_.onSkillButton(slot);
            return true;
        });
    }
}

// Both arcs start hidden, because there is no strength to show until updateCentralGauge has a
// fight and a maximum.
void FieldView::buildCentralGauge() {
    const Point middle = screen::middle();
    centralGaugeGroup_ = newGroup(mainGroup_).at(middle.x - 70, middle.y + 25 * hudFit + 8);
    setImage(centralGaugeGroup_, "image/ui/battle/hp_bg.png");
    Group arcs = newGroup(centralGaugeGroup_);
    // The mask lies on the arcs' own group, so it cuts the arcs alone and leaves the frame and the
    // texts whole.
    arcs.setMask({.path = "image/ui/battle/gaugeMask.png", .xScale = 0.5, .yScale = 0.5});
    // Each arc is anchored at the middle of its lower edge, and so swings about its foot when
    // updateCentralGauge turns it.
    playerHPimg_ = setImage(arcs, "image/ui/battle/hp_ally.png").anchored({0.5, 1}).at(-4, 16).hidden();
    enemyHPimg_ = setImage(arcs, "image/ui/battle/hp_enemy.png").anchored({0.5, 1}).at(4, 16).hidden();
    setImage(centralGaugeGroup_, "image/ui/battle/hp_ally_fg.png");
    playerHPtext_ =
        newText(centralGaugeGroup_, "", {.size = 7, .color = white, .outline = rgb(30, 215, 50)}).at(0, -24);
    enemyHPtext_ = newText(centralGaugeGroup_, "", {.size = 7, .color = white, .outline = rgb(255, 0, 0)}).at(0, 24);
    playerHPtext_.setVisible(options_.sandbox);
    enemyHPtext_.setVisible(options_.sandbox);
}

// Sums up the hp of both sides and turns the arcs to match. Before placeUnits has handed over a
// fight there is nothing to sum, and the call does nothing.
void FieldView::updateCentralGauge() {
    if (!fight_) return;
    double players = 0, enemies = 0;
    for (int slot = 1; slot <= 6; ++slot) {
        // Hp below zero counts as none, so a unit at -30 beside one at 100 gives 100 and not 70.
        if (Unit* unit = fight_->slot(Side::Player, slot)) players += std::max(0.0, unit->status.hp);
        if (Unit* unit = fight_->slot(Side::Enemy, slot)) enemies += std::max(0.0, unit->status.hp);
    }
    // A side without a maximum keeps its arc hidden. With 150 of 400 the text says 37%, rounded
    // down from 37.5, and the arc turns to -(38 - 14.25) = -23.75 degrees.
    const auto show = [](Node arc, Text text, double sum, double max) {
        if (max <= 0) return;
        text.setText(fmt::format("{}/{} ({}%)", sum, max, std::floor(sum / max * 100)));
        arc.setVisible(true);
        arc.setRotation(arcRotation(sum, max));
    };
    // The maxima are added up only once, so a player sum above the old one becomes the new full
    // mark; otherwise the arc would turn past upright.
    if (players > playerHpMax_) playerHpMax_ = players;
    show(playerHPimg_, playerHPtext_, players, playerHpMax_);
    show(enemyHPimg_, enemyHPtext_, enemies, enemyHpMax_);
    // The enemy's arc leans the other way: -23.75 becomes 23.75. This must follow show, which sets
    // the angle afresh; a second flip on its own would turn the arc back.
    enemyHPimg_.setRotation(-enemyHPimg_.rotation());
}

// In a boss fight, or where the round names no cost, no button is made and bossButton_ stays
// empty, which is why its users ask alive() first.
void FieldView::buildBossChallenge(const RoundStart& round) {
    if (options_.boss || round.round["cost_value"].absent()) return;
    bossButton_ = newGroup(bgGroup_).at(bossButtonPlace());
    makeGeneralButton(bossButton_, "image/ui/battle/btnChallengeBoss.png").onPress([this] {
        if (options_.onBossChallenge) options_.onBossChallenge();
    });
    // A cost of 0 is not the same as an absent one: the button is there, but without the price
    // over it.
    if (const int cost = round.round["cost_value"].integer(); cost > 0) {
        setImage(bossButton_, "image/ui/battle/battle_consumption.png").at(0, -22);
        newText(bossButton_, fmt::format("-{}", cost), {.size = 10, .color = white, .outline = black}).at(12, -22);
    }
    // Below the last guide's level the main rounds' bosses bring it: a finger at the challenge, with no veil, so that
    // the field's other ways stay open, and a line without its speaker below the field. With room in the squad the line
    // leads there first, and the header's finger marks its formation button.
    if (!options_.tutorial && belowLastGuideLevel()) {
        if (!options_.leadToSquad) newGuideFinger(newGroup(bossButton_).named("bossLead"), {.position = {-24, 28}});
        frontGroup_.insert(makeLocalNavi(options_.leadToSquad ? squadLeadLine : "battle1-6_1", screen::middle(),
                                         {.boxY = bossButtonPlace().y - 70}));
    }
}

void FieldView::giveWayToResult() {
    if (bossButton_.alive()) tween::to(bossButton_, {.time = 300, .alpha = 0});
    // A cut-in still playing fades before the emblem unfolds, so that its picture and words stand under no banner.
    if (skillCutin_.alive()) {
        // Tweens still running on the cut-in are stopped first, so that none of them works against
        // the fade.
        tween::cancel(skillCutin_);
        tween::to(skillCutin_, {.time = 150, .alpha = 0, .onComplete = [this] { endCutIn(); }});
    }
    // The numbers rise on the fight's clock, which stops with the fight: those still standing would stay frozen under
    // the result, so they fade with the cut-in.
    for (const Text& number : standingNumbers_)
        if (number.alive()) tween::to(number, {.time = 150, .alpha = 0, .onComplete = [number] { number.remove(); }});
    // The list forgets the numbers at once, while each fade holds its own handle and removes its
    // number at the end.
    standingNumbers_.clear();
    // The lead to the boss has no word for the result.
    if (!options_.tutorial && options_.tutorialState == lastGuideState) removeLocalNavi();
}

void FieldView::buildHelp() {
    makeGeneralButton(mainGroup_, "image/ui/button/generic_s2.png", "ヘルプ", {.size = 12})
        .at(screen::size().width - 30, screen::size().height - 14)
        .withScale(0.9 * 0.5)
        .onPress([this] { openHelp(); });
}

void FieldView::buildDebugButton() {
    if (!options_.sandbox) return;
    makeGeneralButton(mainGroup_, "image/ui/button/generic_s2.png", "デバッグ", {.size = 12})
        .at(30, screen::size().height - 14)
        .withScale(0.9 * 0.5)
        .onPress([this] { openMonsterPicker(); });
}

/// The sandbox's test fight against one monster of the master table; the fight stays held until it starts.
void FieldView::openMonsterPicker() {
    if (options_.onPause) options_.onPause(true);
    Group picker = newGroup(frontGroup_).at(screen::middle());
    // The veil covers the screen in both its shapes and takes the taps itself, so that the field
    // behind does not react to them.
    newRect(picker, screen::bothShapes.width, screen::bothShapes.height)
        .filled(black)
        .withAlpha(0.3)
        .onTap([](const TapEvent&) { return true; });
    newRoundedRect(picker, 240, 330, 8).filled(rgb(16, 22, 36)).at(0, -10);
    // The choice is shared by the rows' handlers and the start button, which outlive this call.
    // Number 0 stands for nothing chosen yet.
    auto chosen = std::make_shared<std::pair<int, Button>>(0, Button{});
    Group list = newGroup(picker).at(0, -150);
    std::vector<std::pair<int, std::string>> rows;
    for (const Record& row : monsterNames_.values())
        rows.emplace_back(row["no"].integer(), row["name"].text());
    // Pairs compare by their first part, so the rows are ordered by monster number, and by name
    // only where numbers are equal.
    std::sort(rows.begin(), rows.end());
    double y = 0;
    for (const auto& [no, name] : rows) {
        Button button = makeGeneralButton(list, "image/ui/button/generic_m2.png", name, {.size = 12}).at(0, y);
        button.setScale(0.8);
        // The old choice loses its grey before the new one gets it. In the other order, a second
        // tap on the same row would clear its own mark.
        button.onPress([chosen, no, button] {
            if (chosen->second.alive()) chosen->second.resetEffect();
            button.changeEffect(Filter::Grey);
            *chosen = {no, button};
        });
        y += 30;
    }
    Shape area = newRect(picker, 220, 280).anchored({0.5, 0}).at(0, -160).withAlpha(0.01);
    area.toBack();
    // The clip counts in the list's own units: with the list at -150 it runs from -160 to 120 in
    // the picker, which ends it above the start button at 140.
    list.setClip({-110, -10, 220, 280});
    makeGeneralButton(picker, "image/ui/button/generic_m2.png", "挑戦する", {.size = 12})
        .at(0, 140)
        .withScale(0.5)
        .onPress([this, chosen] {
            Record post = Record::map({{"flagBoss", true}, {"preloadLoding", false}, {"debugMode", true}});
            // With nothing chosen the post carries no monster number at all, rather than a 0.
            if (chosen->first > 0) post.set("debugMonsterNo", chosen->first);
            if (options_.onDebugFight) options_.onDebugFight(post);
        });
}

// The fight is paused for as long as the help is open. The group is also kept in help_, so that
// pointAtBoss can tell that it is open and wait.
void FieldView::openHelp() {
    if (options_.onPause) options_.onPause(true);
    Group help = help_ = newGroup(frontGroup_).at(screen::middle()).named("helpGroup");
    // The help is removed before the waiting pointer runs: pointAtBoss asks whether the help is
    // alive and would otherwise only put itself off again.
    const auto close = [this, help] {
        if (options_.onPause) options_.onPause(false);
        help.remove();
        // The waiting action is taken out before it is called, so it runs once and may store a new
        // one without that being wiped.
        if (afterHelp_) std::exchange(afterHelp_, {})();
    };
    const Shape backdrop =
        newRect(help, screen::bothShapes.width, screen::bothShapes.height).filled(black).withAlpha(0.3);
    backdrop.onTap([close](const TapEvent&) {
        close();
        return true;
    });
    // A tap anywhere closes the help, and so does the back key, where it would ask to quit over it.
    markBackWay(backdrop, screen::middle(), close);
    // Both pictures and the button share the portrait's height.
    constexpr double pictureScale = 0.25;
    Image upper = setImage(help, "image/ui/tutorial/tutorialImage14.png").at(0, -122).withScale(pictureScale / 2);
    Image lower = setImage(help, "image/ui/tutorial/tutorialImage3.png").at(0, 76).withScale(pictureScale / 2);
    for (Image image : {upper, lower})
        image.setAlpha(0.1);
    // The pictures grow from half size one after the other: the upper from 10 to 160 ms, the lower
    // from 60 to 210, and the button follows from 130 to 280.
    tween::to(upper, {.time = 150, .delay = 10, .scale = pictureScale, .alpha = 1});
    tween::to(lower, {.time = 150, .delay = 60, .scale = pictureScale, .alpha = 1});
    Button closing = makeGeneralButton(help, "image/ui/button/generic_s2.png", "閉じる", {.size = 12}).at(0, 204);
    closing.onPress(close);
    closing.setAlpha(0);
    tween::to(closing, {.time = 150, .delay = 130, .alpha = 1});
}

// Shows where to go after the guided fight: the squad if leadToSquad is set, otherwise the boss
// challenge, or nothing where the round has no such button.
void FieldView::pointAtBoss() {
    if (help_.alive()) {
        // The whole method is called again once the help closes, so the choice below is made on
        // how things stand then.
        afterHelp_ = [this] { pointAtBoss(); };
        return;
    }
    if (options_.leadToSquad) return pointAtSquad();
    if (!bossButton_.alive()) return;
    guide_ = makeTutoPointCiecle({.hole = bossButtonPlace(), .xScale = 3.2, .yScale = 0.9, .mask = "mask_r"});
}

/// The squad first: the boss is fought with all that it can hold.
void FieldView::pointAtSquad() {
    guide_ = makeTutoPointCiecle({.hole = formationButtonPlace(), .xScale = 0.9, .yScale = 0.6, .mask = "mask_r"});
    // The line goes into the guide's group, so that removing the guide takes it along.
    guide_.insert(makeLocalNavi(squadLeadLine, screen::middle(), {.boxY = bossButtonPlace().y - 70}));
}

// One state points at the goal straight after a short wait, two others show lines first, and any
// other state gets no guidance.
void FieldView::startTutorialGuide() {
    const int state = options_.tutorialState;
    // The lambda has the method's name and hides it, hence the explicit this in the call.
    const auto pointAtBoss = [this] { this->pointAtBoss(); };
    if (state == tutorialBattle1) {
        // This tween changes nothing on the group and serves as a timer. Its tag is what
        // stopTutorialGuide cancels it by.
        tween::to(mainGroup_, {.time = 900, .tag = "tutorialTimer", .onComplete = pointAtBoss});
        return;
    }
    if (state != tutorialBattle2 && state != tutorialBattle3) return;
    // The challenge is out of sight until the first line appears, and comes back just before it.
    if (bossButton_.alive()) bossButton_.setVisible(false);
    const std::vector<std::string> keys =
        state == tutorialBattle2 ? std::vector<std::string>{"battle1-3_1", "battle1-3_2", "battle1-3_3", "battle1-3_4"}
                                 : std::vector<std::string>{"equip1-2_4"};
    tween::to(mainGroup_, {.time = 1200, .tag = "tutorialTimer", .onComplete = [this, keys] {
                               if (bossButton_.alive()) bossButton_.setVisible(true);
                               showGuide(keys, 0, options_.tutorialState == tutorialBattle2);
                           }});
}

// Shows one line and waits for a tap, which calls this again for the next. With four keys, pages 0
// to 3 follow each other, 1 and 2 with a picture, and the call with 4 clears the speaker and goes
// on to pointAtBoss.
void FieldView::showGuide(const std::vector<std::string>& keys, std::size_t at, bool withPicture) {
    // The former page goes first, and its tap area with it, so that only one page listens at a
    // time.
    if (guide_.alive()) guide_.remove();
    if (at >= keys.size()) {
        removeLocalNavi();
        return pointAtBoss();
    }
    guide_ = newGroup(frontGroup_);
    Group navi = makeLocalNavi(keys[at], {screen::size().width - 90, screen::middle().y + 25}, {.mirrored = true});
    guide_.insert(navi);
    // The picture stands across the middle above the speaker, whose head it covered at the screen's centre.
    if (withPicture && (at == 1 || at == 2))
        setImage(guide_, at == 1 ? "image/ui/tutorial/tutorialImage3.png" : "image/ui/tutorial/tutorialImage14.png")
            .at(screen::middle().x, guidePictureY)
            .withScale(guidePictureScale);
    // The keys are captured as a copy, because the reference does not last until the tap.
    const Action next = [this, keys, at, withPicture] { showGuide(keys, at + 1, withPicture); };
    // The area is all but invisible and is added last, over the line and the picture, so that a
    // tap anywhere turns the page.
    onTappedOrBack(
        newRect(guide_, screen::bothShapes.width, screen::bothShapes.height).at(screen::middle()).withAlpha(0.01),
        next);
}

// Works at any stage of the guidance. The timer is cancelled first, so that it cannot bring up a
// new guide once the present one is gone.
void FieldView::stopTutorialGuide() {
    tween::cancel("tutorialTimer");
    if (guide_.alive()) guide_.remove();
    removeLocalNavi();
}

} // namespace torva::old::battle
