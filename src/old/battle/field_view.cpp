/*
 * Builds the tilting field, stands both sides' units on it and ties them to the HUD. The
 * constructor lays down the backdrops, buttons and gauges before there are units; placeUnits then
 * takes the fight, makes a figure for each new unit and fills the skill buttons, plates and hp
 * maxima. Figures are children of the tilting group, so their screen places pass through toField,
 * and dragField turns each figure back by the field's angle to keep it upright. Figures are found
 * by their unit's address, so a unit must not move in memory while the view uses it.
 */
#include "old/battle/field_view.hpp"

#include "core/game_state.hpp"
#include "core/settings.hpp"
#include "core/sound_player.hpp"
#include "platform/log.hpp"
#include "toolkit/frame_source.hpp"
#include "toolkit/motion.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace torva::old::battle {
namespace {

// How far below the screen's lower edge the field's turning point lies. From so far down, a few
// degrees of tilt move the units mostly sideways.
constexpr double pivotBelow = 62;

// Places are offsets in the formation's own units, which fitted brings onto the screen; y counts
// from the screen's middle, upwards when negative.
constexpr std::array<Point, 6> playerPlaces{{{-5, -102}, {-30, -72}, {-55, -42}, {-75, -92}, {-100, -62}, {-125, -32}}};
constexpr std::array<Point, 6> enemyPlaces{{{90, -88}, {55, -41}, {115, -31}, {210, -42}, {175, -4}, {235, 6}}};
/// How far above the others an enemy's name and meter stand: the second and fifth slots stand a little behind and left
/// of their neighbours, so close that plates at one height would run into each other.
constexpr std::array<double, 6> plateRaise{0, 9, 0, 0, 9, 0};
/// The height of an enemy's hp meter, and the widest that its name is drawn.
constexpr double meterHeight = 5;
constexpr double nameWidth = 60;
/// How near the screen's edge a plate may come.
constexpr double plateMargin = 2;

// The formation reaches from -125 to 235 in x, so 55 is its middle. Taking that off gives 180 to
// either side, and the fit makes it about 140, which stays within the portrait's 320 units.
Point fitted(Point place) {
    return {screen::middle().x + (place.x - 55) * fieldFit, screen::middle().y + place.y};
}

} // namespace

Point playerPlace(int slot) {
    return fitted(playerPlaces[static_cast<std::size_t>(std::clamp(slot, 1, 6) - 1)]);
}

// A round may move the first enemy with a list of exactly two numbers, read from index 1; anything
// else, and every other slot, uses the table. A list of 100 and 0 gives 60 and -85, which is about
// 4 right of the middle and 85 above it.
Point enemyPlace(int slot, const Record& bossPos) {
    if (bossPos.isList() && bossPos.size() == 2 && slot == 1)
        return fitted({bossPos[1].number() + 60 - 100, bossPos[2].number() - 85});
    return fitted(enemyPlaces[static_cast<std::size_t>(std::clamp(slot, 1, 6) - 1)]);
}

std::array<std::string, 2> fieldPictures(const RoundStart& round) {
    const auto named = [&](const char* field, const char* fallback) {
        // The fallback given to text serves a round without the field; the test for an empty name
        // below serves one that has the field but leaves it blank.
        const std::string name = round.round[field].text(fallback);
        return "image/ui/bg/battle/" + (name.empty() ? fallback : name) + ".png";
    };
    return {named("map_top", "BG_roundtop_1"), named("map_botton", "BG_roundbottom_1")};
}

// Only the direction of the move counts, not its length: from 0, moves of -8 and of -40 both give
// -1. At either limit a further step outwards changes nothing.
double tiltAfter(double rotation, double move, double step) {
    if (std::abs(move) <= 3) return rotation;
    return std::clamp(rotation + (move > 0 ? step : -step), -25.0, 0.0);
}

FieldView::FieldView(Owner owner, Group bgGroup, Group mainGroup, Group frontGroup, const RoundStart& round,
                     FieldOptions options)
    : owner_(owner), bgGroup_(bgGroup), mainGroup_(mainGroup), frontGroup_(frontGroup), options_(std::move(options)),
      bossPos_(round.round["bossPos"]), monsterNames_(_getMaster("monsters")) {
    buildField(round);
    buildSkillButtons();
    buildCentralGauge();
    if (options_.boss && !options_.tutorial)
        bossTitle_ = newText(mainGroup_, "Boss Battle", {.size = 14, .color = white, .outline = rgb(255, 112, 112)})
                         .at(screen::middle().x, 52);
    // This comes after buildField, because both fill bgGroup_ and the button has to stand over the
    // ground picture.
    buildBossChallenge(round);
    buildHelp();
    buildDebugButton();
    // The guidance starts last, since it may hide the boss button, which must exist by then.
    if (options_.tutorial && !options_.boss) startTutorialGuide();
}

FieldView::~FieldView() {
    sound().stop(skillVoiceChannel_);
}

void FieldView::buildField(const RoundStart& round) {
    const Point middle = screen::middle();
    // The group's origin is the turning point below the screen, so whatever stands in the field
    // has a negative y.
    bgTopGroup_ = newGroup(bgGroup_).at(middle.x, screen::size().height + pivotBelow);
    const auto [top, bottom] = fieldPictures(round);
    // The pivot's depth is taken off again, so the picture's place does not depend on it. On a
    // screen 480 high the pivot lies at 542 and the picture's centre at 120.
    setImage(bgTopGroup_, top)
        .at(0, -pivotBelow - middle.y * 1.5)
        .named("bgImg"); // absRotate: it turns with the field, where the units stand upright
    setImage(bgGroup_, bottom).at(middle.x, middle.y + middle.y / 2 + 20);
    // The target lines' group is made before any figure is placed, so the lines run behind the
    // units.
    targetLineGroup_ = newGroup(bgTopGroup_);
    bgTopGroup_.onTouch([this](const TouchEvent& event) {
        dragField(event);
        return true;
    });
    bgTopGroup_.setHitTestable(true);
}

void FieldView::dragField(const TouchEvent& event) {
    // Only a drag that began in the upper half of the screen turns the field.
    if (event.start.y >= screen::middle().y) return;
    if (event.phase == TouchPhase::Began) xPrev_.reset();
    if (!xPrev_) xPrev_ = event.position.x;
    const double move = event.position.x - *xPrev_;
    const double turned = tiltAfter(bgTopGroup_.rotation(), move);
    // A small move leaves the reference point where it was, so a slow drag adds up: two moves of 2
    // count as 4 and turn the field one step.
    if (std::abs(move) <= 3) return;
    bgTopGroup_.setRotation(turned);
    xPrev_ = event.position.x;
    // Each figure turns by the opposite angle and so stays upright: with the field at -10 it
    // stands at 10.
    for (auto& [unit, figure] : figures_)
        figure.group.setRotation(-turned);
    targetLineGroup_.setRotation(0);
}

// Takes off the field's position but not its tilt, so the place is the one that the unit has on a
// level field.
Point toField(Group field, Point screenPoint) {
    return {screenPoint.x - field.x(), screenPoint.y - field.y()};
}

// The negative x scale mirrors the figure, and with it whatever else is put into its group.
Group FieldView::playerFigure(const Unit& unit) {
    Group group = newGroup(bgTopGroup_).at(toField(bgTopGroup_, playerPlace(unit.index)));
    group.setScale(-unitScale, unitScale);
    return group;
}

// The round's own boss place counts only in union and event fights; otherwise an empty record
// makes enemyPlace use the table.
Group FieldView::enemyFigure(const Unit& unit) {
    Group group = newGroup(bgTopGroup_)
                      .at(toField(bgTopGroup_, enemyPlace(unit.index, options_.unionOrEvent ? bossPos_ : Record{})));
    group.setScale(unitScale * unit.size, unitScale * unit.size);
    return group;
}

// A change of motion replaces the whole animation. The new one goes to the back, behind an enemy's
// plate, and is stopped, so that it does not run by itself.
void FieldView::setMotionFrames(Figure& figure, const Unit& unit) {
    if (figure.anim.alive()) figure.anim.remove();
    const std::string folder =
        "image/document/dragonbone/" + unit.modelName + "/" + std::string(motionName(figure.motion)) + "/";
    figure.anim = newAnim(figure.group, folder, 1).at(0, figureY);
    figure.anim.toBack();
    figure.anim.stop();
}

// May be called again with new units: those that already have a figure are passed over, and the
// rest are added.
void FieldView::placeUnits(Fight& fight) {
    fight_ = &fight;
    clock_ = &fight.clock();
    // The enemies stand over the player units, so that their plates show over a player that stands near.
    for (Side side : {Side::Player, Side::Enemy})
        for (int slot : {4, 5, 6, 1, 2, 3})
            if (Unit* unit = fight.slot(side, slot); unit && !figures_.contains(unit)) placeUnit(*unit, side, slot);
    // The maxima are added up at the first placing only; doing it again would count the units on
    // top of the old sums.
    if (playerHpMax_ == 0 && enemyHpMax_ == 0) addUpHpMax(fight);
    updateCentralGauge();
}

void FieldView::placeUnit(const Unit& unit, Side side, int slot) {
    Figure figure;
    figure.group = side == Side::Player ? playerFigure(unit) : enemyFigure(unit);
    setMotionFrames(figure, unit);
    if (side == Side::Enemy)
        addEnemyPlate(figure, unit, slot);
    else
        readySkillButton(unit, slot);
    // The simulator writes what stands behind a tapped unit's figures to the log.
    if (isSimulator())
        figure.group.onTap([this, side, slot](const TapEvent&) {
            if (const Unit* tapped = fight_ ? fight_->slot(side, slot) : nullptr) print(statusDump(*tapped));
            return true;
        });
    // The map takes a copy, so the plate's handles have to be set by now. The entry comes before
    // showGauges, so that figureOf already finds the unit.
    figures_.emplace(&unit, figure);
    showGauges(unit);
}

// The raise is divided by the figure's scale, so that 9 units for slot 2 become 20 inside the
// group and 9 again on the field.
void FieldView::addEnemyPlate(Figure& figure, const Unit& unit, int slot) {
    const Record master = monsterNames_[std::to_string(unit.no)];
    // The meter keeps a little air above the head of the figure.
    Group plate = newGroup(figure.group)
                      .at(0, -118 - plateRaise[static_cast<std::size_t>(slot - 1)] / unitScale)
                      .named(fmt::format("enemyPlate{}", slot));
    figure.plate = plate;
    // This undoes the common scale alone, so the plate of an enemy with a larger size grows along
    // with it.
    plate.setScale(1 / unitScale);
    // The name stands above the meter, clear of it, and the type left of the name.
    const Text name =
        newText(plate, master["name"].text("敵"), {.size = 8, .color = rgb(240, 240, 240), .outline = black})
            .fitWidth(nameWidth)
            .anchored({0.5, 1})
            .at(0, -meterHeight / 2 - 1.5)
            .named(fmt::format("enemyName{}", slot));
    if (unit.Master.def_type > 0) {
        Image type =
            setImage(plate, fmt::format("image/ui/card/type{}_icon.png", unit.Master.def_type)).withScale(0.18);
        // The name is anchored at its lower edge, so half its height is taken off to centre the
        // icon beside it, with a gap of 2.
        type.setPosition({-name.getWidth() / 2 - type.getWidth() / 2 - 2, name.y() - name.getHeight() / 2});
    }
    figure.meterImg = newGroup(plate).at(originX, 0).named(fmt::format("enemyMeter{}", slot));
    newRect(figure.meterImg, 44, meterHeight).filled(rgb(30, 30, 40));
    figure.hpFill = newRect(figure.meterImg, 42, 3).filled(rgb(230, 60, 50)).anchored({0, 0.5}).at(-21, 0);
    // A plate at the edge of the field moves in, so that none of it is cut off.
    const Bounds box = plate.contentBounds();
    // The excess is positive on the right and negative on the left. On a screen 320 wide a right
    // edge at 325 passes the limit of 318 by 7; a left edge at -3 gives -5.
    const double over =
        std::max(box.right - (screen::size().width - plateMargin), 0.0) - std::max(plateMargin - box.left, 0.0);
    // The difference of two converted points turns a distance on the screen into the group's
    // units: a shift of -7 at scale 0.45 becomes about -15.6.
    if (over != 0)
        plate.setX(plate.x() + (figure.group.contentToLocal({-over, 0}) - figure.group.contentToLocal({})).x);
}

// Also runs for a button that had a unit before. It keeps the damage text and the running pulse,
// and renews what depends on the unit.
void FieldView::readySkillButton(const Unit& unit, int slot) {
    SkillButton& button = skillBT_[static_cast<std::size_t>(slot - 1)];
    button.unit = &unit;
    button.touchable = true;
    button.portrait.setAlpha(1);
    button.portrait.setPath(fmt::format("image/document/iconFightSkill/fight_role_{}.png", unit.no));
    button.skillFill.setAlpha(1);
    button.hpFill.setAlpha(1);
    button.portrait.resetEffect();
    // Only a slot with a unit tells its damage a second.
    if (!button.dps.alive() && options_.effectLevel != EffectLevel::Lowest)
        button.dps =
            newText(button.group, "DPS", {.size = 8, .color = white, .outline = fontColor, .align = Align::Right})
                .anchored({1, 0.5})
                .at(40, 17);
    // The former unit's icon goes first, because the new one may have another type or none.
    if (button.typeIcon.alive()) button.typeIcon.remove();
    if (unit.Master.def_type > 0)
        button.typeIcon = setImage(button.group, fmt::format("image/ui/card/type{}_icon.png", unit.Master.def_type))
                              .at(-24, -17)
                              .withScale(0.32)
                              .named("skillType");
    // Two of the glow's layers pulse for as long as the slot has a unit, shown or not.
    if (!button.pulsing)
        for (Node layer : button.skillButtonEffect.children())
            if (layer.name() == "pulse") repeatMotionB(layer, 600, {.alpha = 0.5});
    // The flag keeps a later unit in this slot from starting a second pulse on the same layers.
    button.pulsing = true;
}

// Adds onto the present maxima without clearing them, and skips empty slots; the caller makes sure
// that both are still 0.
void FieldView::addUpHpMax(const Fight& fight) {
    for (int slot = 1; slot <= 6; ++slot) {
        if (Unit* unit = fight.slot(Side::Player, slot)) playerHpMax_ += unit->status.max();
        if (Unit* unit = fight.slot(Side::Enemy, slot)) enemyHpMax_ += unit->status.max();
    }
}

// Gives null for a unit that was never placed. The pointer stays valid while others are added,
// since a map does not move its entries.
FieldView::Figure* FieldView::figureOf(const Unit& unit) {
    auto found = figures_.find(&unit);
    return found == figures_.end() ? nullptr : &found->second;
}

// The frames are loaded once per folder to count them. A count of 0 is kept too, so an empty
// folder is not loaded again.
int FieldView::motionFrames(std::string_view model, Motion motion) {
    const std::string folder =
        "image/document/dragonbone/" + std::string(model) + "/" + std::string(motionName(motion)) + "/";
    if (auto found = frameCounts_.find(folder); found != frameCounts_.end()) return found->second;
    const int frames = static_cast<int>(loadFrames(folder, 1).size());
    frameCounts_.emplace(folder, frames);
    return frames;
}

} // namespace torva::old::battle
