/*
 * Builds a unit's plate from a prefab layout and updates it when told. The constructor prepares
 * what the later calls write to: the HP texts, the gauge and the rows of full pips. showHp,
 * showCharge and showRowRequest read the unit again, so its values must be changed before they are
 * called. On the player's side, taps go straight to the battle, through references that must
 * outlive the plate.
 */
#include "scenes/battle/view/unit_plate.hpp"

#include "base/numbers.hpp"
#include "scenes/battle/view/battle_hold.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/press.hpp"

#include <algorithm>

namespace torva::battle {
namespace {

constexpr double enemyPlateScale = 0.85;
constexpr double hpNumberWidth = 25;
constexpr double playerHpTilt = 51;
constexpr Point firstPipOffset{-35, 0};
constexpr Size pipSpacing{6, 9};
/// More would not fit on the screen.
constexpr int mostPips = 50;

Layout newPlate(Group parent, Side side) {
    Layout plate = loadPrefabData(parent, side == Side::Player ? "battleCharaBase" : "battleEnemyBase");
    plate.rootGroup().setScale(side == Side::Player ? 1 : enemyPlateScale);
    plate["hpGaugeBase"].setFill(grey(0.2));
    return plate;
}

} // namespace

UnitPlate::UnitPlate(Group parent, Battle& battle, const Unit& unit)
    : unit_(unit), layout_(newPlate(parent, unit.side)),
      hpGauge_(makeWipeGauge(layout_["hpGaugeMain"], unit.hpShare(), wipe::fromBottom)) {
    // The numbers of endless enemies are built but hidden, so writeHp has its two texts in every
    // case.
    addHpNumbers(unit.side == Side::Player || !battle.setup().info().endlessEnemies);
    addPips();
    showCharge();
    if (unit.side == Side::Enemy) return;
    Push(layout_["skillAuto"], [&battle, &unit] { battle.toggleSkillAuto(unit); });
    onTapped(layout_["base"], [&battle, &unit] { battle.toggleRowChange(unit); });
}

void UnitPlate::addEmpty(Group parent) {
    const Layout plate = newPlate(parent, Side::Player);
    for (const char* name : {"base", "skillBase", "hpBase", "skillAuto"})
        plate.image(name).changeEffect();
    plate["hpGaugeMain"].setVisible(false);
}

void UnitPlate::enclose(Group picture) const {
    // Index 1 counts on the plate's ground being the first child of the root group.
    layout_.rootGroup().insertAt(1, picture);
}

void UnitPlate::addHpNumbers(bool visible) {
    const Group numbers = newGroup(layout_.rootGroup()).at(layout_["hpBase"].position()).shown(visible);
    if (unit_.side == Side::Player) numbers.setRotation(playerHpTilt);
    const TextStyle style{.size = 10, .color = rgb(255, 255, 0), .outline = outlineFull};
    hpText_ = newText(numbers, "", style).anchored(anchor::right).at(-3, 0);
    newText(numbers, "/", style);
    maxHpText_ = newText(numbers, "", style).anchored(anchor::left).at(3, 0);
    writeHp();
}

void UnitPlate::writeHp() const {
    for (const auto& [text, value] : {std::pair(hpText_, unit_.hp()), std::pair(maxHpText_, unit_.status.maxHp)}) {
        text.setText(formatNumber(value));
        // The scale is reset before fitting, or a short number would keep the squeeze of a longer
        // one before it.
        text.withScale(1).fitWidth(hpNumberWidth);
    }
}

void UnitPlate::showHp(double gaugeMs) {
    writeHp();
    // A run still under way is cancelled, so that two tweens do not drive the same gauge. The
    // texts do not wait for the gauge: they change at once.
    gaugeRun_.cancel();
    gaugeRun_ = hpGauge_.animateTo(unit_.hpShare(), {.time = gaugeMs, .tag = battleTag});
}

// Two skills get rows at y -4.5 and 4.5, three at -9, 0 and 9. The size becomes a double before 1
// is taken off, so a unit without active skills causes no unsigned wrap-around.
void UnitPlate::addPips() {
    const Group pips = newGroup(layout_.rootGroup()).at(layout_["skillBase"].position() + firstPipOffset);
    // Each skill has a row of its own, and the rows are centred on the base.
    double y = -pipSpacing.height * (static_cast<double>(unit_.activeSkills.size()) - 1) / 2;
    for (const Skill& skill : unit_.activeSkills) {
        std::vector<Image>& row = fullPips_.emplace_back();
        for (int i = 0; i < std::min(skill.chargeTime, mostPips); ++i) {
            setImage(pips, "image/ui/battle_base3_gage.png").at(i * pipSpacing.width, y);
            // A full pip lies on each empty one. Only the full ones are kept, as hiding one
            // uncovers the empty pip below.
            row.push_back(setImage(pips, "image/ui/battle_base3_gage2.png").at(i * pipSpacing.width, y));
        }
        y += pipSpacing.height;
    }
}

void UnitPlate::showCharge() const {
    // Rows are matched to skills by index, so activeSkills must keep the order and length it had
    // when addPips ran.
    for (std::size_t skill = 0; skill < fullPips_.size(); ++skill) {
        int left = unit_.activeSkills[skill].chargeCount;
        // With a chargeCount of 3 and five pips, three are shown and two hidden: `left` goes 3, 2,
        // 1, 0 and stays at 0.
        for (const Image& pip : fullPips_[skill]) {
            pip.setVisible(left > 0);
            left -= left > 0;
        }
    }
    const Image autoSwitch = layout_.image("skillAuto");
    if (unit_.skillAuto)
        autoSwitch.resetEffect();
    else
        autoSwitch.changeEffect();
}

void UnitPlate::showRowRequest() const {
    if (unit_.positionChangeFlag)
        flashing(layout_["base"], 1000, 1);
    else
        flashingCancel(layout_["base"]);
}

} // namespace torva::battle
