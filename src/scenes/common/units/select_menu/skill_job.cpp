/*
 * Shows the skill point balance above the list, labels equipped skills, and offers raising and
 * equipping in the detail pane. A raise goes through the growth window to `takeLevel`, a slot
 * change through `requestSkillSlot` to the handler in `setSlot`. Both write the reply into the
 * records and the shared options before `menu_.refresh` redraws, and tell the caller through the
 * callback in `slot()` if one is set.
 */
#include "scenes/common/units/select_menu/skill_job.hpp"

#include "core/text_table.hpp"
#include "scenes/common/units/growth_windows.hpp"
#include "toolkit/label.hpp"
#include "toolkit/toast.hpp"

namespace torva::select_menu {
namespace {

constexpr int pointsText = 4091;
constexpr int topLevelLabel = 4099;
constexpr int topLevelText = 4100;
constexpr int equipLabel = 4101;
constexpr int equippedText = 4111;

} // namespace

void SkillJob::open() {
    const Group bar = newGroup(menu_.listGroup()).at(-68, -112);
    newRect(bar, 150, 20).filled(black.withAlpha(0.8));
    newLabel(bar, getTextData(pointsText) + ":", 10, {-70, 0});
    points_ = newText(bar, std::to_string(slot().skill_point), {.size = 12, .color = white})
                  .anchored(anchor::right)
                  .at(70, 0);
}

Action SkillJob::unsetAction() {
    if (!menu_.options().isEquip) return {};
    return [this] { setSlot(menu_.selectedUnit(), false); };
}

void SkillJob::decorate(Group tile, Icon, const Record& skill) const {
    if (skill["is_equip"].isSet()) addCellLabel(tile, getTextData(equippedText));
}

void SkillJob::addToPane(const PaneView& pane) {
    const Record skill = pane.unit;
    // The mere presence of `is_equip` means learned; its value says whether the skill sits in a
    // slot.
    const bool learned = skill["is_equip"].present();
    // A skill without `max_level` is never at the top, and a missing `level` counts as 1.
    const bool atTop = skill["max_level"].present() && skill["level"].integer(1) >= skill["max_level"].integer();
    const Button raise = newPaneButton(pane.foot, atTop ? getTextData(topLevelLabel) : learned ? "強化" : "獲得");
    if (atTop)
        raise.onPress([] { makeNotice(getTextData(topLevelText)); }).changeEffect();
    else
        raise.onPress([this, skill] { levelUp(skill); });

    // Only a learned skill that is not yet equipped gets a second button, so only then does the
    // first one move left to make room.
    if (!learned || skill["is_equip"].isSet()) return;
    raise.setX(-42);
    newPaneButton(pane.foot, getTextData(equipLabel)).at(42, 0).onPress([this, skill] { setSlot(skill, true); });
}

void SkillJob::levelUp(Record skill) {
    skill.set("skill_point", slot().skill_point);
    upcalls<GrowthWindows>().skillLevelUp(
        slot().charaData, skill, true,
        Owner(menu_).bind([this, skill](const Reply& result) { takeLevel(skill, result); }));
}

void SkillJob::takeLevel(Record skill, const Reply& result) {
    // A level of zero or below leaves the skill, the balance and the menu as they were.
    if (result["level"].number() <= 0) return;
    skill.set("level", result["level"]);
    // Writing `false` rather than nothing makes the field present, so `addToPane` now treats the
    // skill as learned and offers to equip it.
    if (result["new_skill"].isSet()) skill.set("is_equip", false);
    slot().skill_point = result["skill_point"].integer();
    points_.setText(std::to_string(slot().skill_point));
    if (slot().skillLevelFunc) slot().skillLevelFunc(slot().skill_point, result);
    menu_.refresh(skill);
}

void SkillJob::setSlot(Record skill, bool filled) {
    const auto take = [this, skill, filled](const Reply& reply) mutable {
        // The type is compared too, so a skill of another type with the same number keeps its
        // mark. Clearing runs before the mark is set below, so `skill` ends up equipped even if
        // the reply names it as the old one.
        for (Record& listed : menu_.options().list)
            if (listed["no"].is(reply["old_skill_no"].number()) && listed["skill_type"] == skill["skill_type"])
                listed.set("is_equip", false);
        if (filled) skill.set("is_equip", true);
        menu_.options().isEquip = filled;
        menu_.refresh(skill);
        if (slot().skillChange) slot().skillChange(reply);
    };
    // Emptying sends `noUnit` as the number but still the skill's type, which together with the
    // index tells which slot is meant.
    requestSkillSlot(menu_, slot().charaData["no"].integer(), filled ? skill["no"].integer() : noUnit,
                     slot().skillIndex, skill["skill_type"], onSuccess(take));
}

} // namespace torva::select_menu
