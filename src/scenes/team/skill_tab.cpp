#include "core/game_state.hpp"
#include "core/text_table.hpp"
#include "core/units.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/common/units/select_menu/select_menu.hpp"
#include "scenes/common/units/skill_views.hpp"
#include "scenes/team/enhancement_tab.hpp"
#include "scenes/team/growth/skill_window.hpp"
#include "scenes/team/requests.hpp"
#include "toolkit/label.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"

namespace torva::team {
namespace {

constexpr int topLevelText = 4014;
constexpr double rowPitch = 50;
constexpr int rowsThatFit = 4;

/// The fields that hold one kind of skill: in the detail, its list and its number of slots; in the unit, those set.
struct SkillKind {
    std::string_view known;
    std::string_view slotCount;
    std::string_view set;
};
constexpr SkillKind skillKinds[] = {{"active_skill", "active_skill_num", "active_skill_data"},
                                    {"passive_skill", "passive_skill_num", "passive_skill_data"}};

/// An entry's master row at the entry's level; absent for no entry.
Record skillDataOf(const Record& entry) {
    if (entry.empty()) return {};
    Record skill = entry["master"].clone();
    skill.set("level", entry["level"]);
    return skill;
}

/// Gives the row's power-up button.
Image addRow(Group rows, const Record& skill) {
    const double y = rowPitch * rows.childCount();
    const Group row = newGroup(rows).at(0, y);
    if (skill.empty()) {
        setImage(row, "image/ui/Team_skill_Blank2.png").sized(40, 40).at(-110, 0);
    } else {
        newSkillIcon(row, skill, 40).at(-110, 0);
        newLabel(row, skill["name"].text(), 12, {-82, -9}).fitWidth(100);
        newLabel(row, "Lv" + skill["level"].text(), 12, {30, -9});
        newLabel(row, skill["skill_type"].is(2) ? "Passive" : "Active", 9, {-82, 9}, grey(0.75));
    }
    return setImage(row, "image/ui/Team_skill_powerup.png")
        .at(108, 0)
        .named("powerUp" + std::to_string(rows.childCount()));
}

void raiseSkill(const EnhancementTab& tab, const Record& skill) {
    skillLevelUp(tab.unit, skill, false, [tab](const Reply& reply) {
        makeGlobalMenuUpdate();
        copyFieldsInto(tab.unit, reply["chara_data"]);
        tab.reloadDetail();
    });
}

void addOwnSkills(Group rows, const EnhancementTab& tab, const SkillKind& kind) {
    for (const Record& entry : tab.detail[kind.known].valuesByKey()) {
        const Record skill = skillDataOf(entry);
        const Image button = addRow(rows, skill);
        const auto top = skill["max_level"].asNumber();
        if (top && skill["level"].number() >= *top) {
            button.changeEffect();
            Push(button, [] { makeNotice(getTextData(topLevelText)); });
        } else {
            Push(button, [tab, skill] { raiseSkill(tab, skill); });
        }
    }
}

void takeClassChange(const EnhancementTab& tab, const Reply& reply) {
    SetUserData(reply["chara_data"]);
    Record unit = tab.unit;
    for (const auto& [field, value] : reply["chara_data"].entries())
        if (unit[field].present()) unit.set(field, value);
    tab.redraw();
}

void openSkillPicker(const EnhancementTab& tab, const SkillKind& kind, int slot, bool filled) {
    std::set<int> inOtherSlots;
    for (const auto& [key, skill] : tab.unit[kind.set].entries())
        if (key != std::to_string(slot)) inOtherSlots.insert(skill["no"].integer());
    const auto onChanged = [tab](const Reply& reply) {
        tab.scene.backState = BackState::Enhance;
        takeClassChange(tab, reply);
    };
    const auto onRaised = [tab](int points, const Reply& reply) {
        Record(tab.detail).set("skill_point", points);
        takeClassChange(tab, reply);
    };
    tab.scene.backState = BackState::PlayerSkill;
    tab.scene.closeSelectMenu = makeSelectMenu(tab.scene.mainGroup, SelectList::Skill,
                                               {.list = tab.detail[kind.known].valuesByKey(),
                                                .hideList = inOtherSlots,
                                                .isEquip = filled,
                                                .skill = {.charaData = tab.unit,
                                                          .skill_point = tab.detail["skill_point"].integer(),
                                                          .skillIndex = slot,
                                                          .skillChange = onChanged,
                                                          .skillLevelFunc = onRaised}});
}

Record skillInSlot(const EnhancementTab& tab, const SkillKind& kind, int slot) {
    const auto no = tab.unit[kind.set][slot]["no"].asNumber();
    for (const Record& entry : tab.detail[kind.known].values())
        if (no && entry["no"].is(*no)) return skillDataOf(entry);
    return {};
}

void addClassSlots(Group rows, const EnhancementTab& tab, const SkillKind& kind) {
    constexpr int mostSlots = 10;
    for (int slot = 1; slot <= std::min(tab.detail[kind.slotCount].integer(), mostSlots); ++slot) {
        const Record skill = skillInSlot(tab, kind, slot);
        Push(addRow(rows, skill),
             [tab, kind, slot, filled = !skill.empty()] { openSkillPicker(tab, kind, slot, filled); });
    }
}

} // namespace

void drawSkillTab(const EnhancementTab& tab) {
    const Group rows = newGroup(tab.controls).at(0, -80);
    for (const SkillKind& kind : skillKinds) {
        if (isProtagonist(tab.unit["no"].integer()))
            addClassSlots(rows, tab, kind);
        else
            addOwnSkills(rows, tab, kind);
    }
    if (rows.childCount() > rowsThatFit) rows.setScale(double{rowsThatFit} / rows.childCount());
}

} // namespace torva::team
