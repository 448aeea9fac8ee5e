/*
 * Opens the popups that describe an item, a gem, a piece of equipment, a fairy or a single skill.
 * Names and descriptions come from master tables, or from the skill record passed in, and the
 * owned record adds status, passive skills and abilities. Equipment and fairies share one layout,
 * whose lower block hangs under the description. Pressing a listed skill opens a further window
 * for it.
 */
#include "toolkit/icon_info.hpp"

#include "core/game_state.hpp"
#include "core/units.hpp"
#include "core/vocabulary.hpp"
#include "toolkit/content_list.hpp"
#include "toolkit/icon.hpp"
#include "toolkit/label.hpp"
#include "toolkit/press.hpp"
#include "toolkit/unit_popups.hpp"

namespace torva {
namespace {

constexpr double textLeft = -56;

void addStatusLines(Group block, const Record& status) {
    constexpr int linesPerColumn = 5;
    int shown = 0;
    // `shown` counts only the statuses that are present, so absent ones leave no gap.
    for (const StatusType& kind : statusesInDisplayOrder()) {
        if (status[kind.type].absent()) continue;
        // Both operations are on integers: the seventh line shown, with `shown` at 6, goes to
        // column 1, row 1, which is (75, 10).
        const Point cell{shown / linesPerColumn * 75.0, shown % linesPerColumn * 10.0};
        newLabel(block, kind.name, 9, cell + Point{textLeft, 0});
        const Text colon = newLabel(block, ":", 9, cell + Point{-25, 0});
        newLabel(block, status[kind.type].text(), 9, rightOf(colon)).fitWidth(40);
        ++shown;
    }
}

void addPassiveSkills(Group block, const Record& skills, double x) {
    for (const Record& skill : skills.valuesByKey())
        Push(setImage(block, skillIconPath(skill["icon"])).sized(iconSize, iconSize).at(x, 18),
             [skill] { upcalls<UnitPopups>().skillStatusWindow(skill, {}); });
}

void addAbilities(Group block, const Record& abilities) {
    double y = 18;
    for (const Record& no : abilities.valuesByKey()) {
        const Record ability = _getMaster("equip_skill_master", no);
        // Skipped before `y` advances, so an unknown ability leaves no empty line.
        if (ability.absent()) continue;
        Push(newLabel(block, ability["name"].text(), 11, {-130, y}), [ability] { showUniqueSkill(ability); });
        y += 15;
    }
}

void openUnitInfo(const Record& record, IconKind kind) {
    const bool fairy = kind == IconKind::Fairy;
    const Record master = _getMaster(fairy ? "fairy_master" : "equip_master", record["no"]);
    // Checked before the window is made, so an unknown number opens nothing instead of an empty
    // window.
    if (master.absent()) return;
    const CheckWindow window = makeGeneralCheckWindow({.upperY = -80, .lowerY = 80});
    newLabel(window, master["name"].text(), 12, {textLeft, -60}).fitWidth(190);
    newIcon(window, record["no"], kind).at(-95, -35).scaledBy(1.3);
    const Text info = newParagraph(window, master["info"].text(), 9, {textLeft, -43}, 200);

    // Placed from the paragraph's real bottom edge, so a longer description pushes the block down.
    // The paragraph must therefore exist first.
    const Group block = newGroup(window).at(0, info.boundsInParent().bottom + 10);
    addStatusLines(block, record["status"]);
    addPassiveSkills(block, record["passive_skill"], fairy ? 50 : 120);
    addAbilities(block, record["sid"]);
}

} // namespace

void iconInfo(const Record& no) {
    const Record item = _getMaster("item_master", no);
    // A number found in both tables counts as an item. `item` is kept apart from `master` because
    // it also decides the icon's kind and the box button.
    const Record master = item.orElse(_getMaster("gem_master", no));
    if (master.absent()) return;
    const CheckWindow window = makeGeneralCheckWindow({.upperY = -70, .lowerY = 50});
    newLabel(window, master["name"].text(), 12, {textLeft, -50}).fitWidth(190);
    const Icon icon = newIcon(window, no, item.present() ? IconKind::Item : IconKind::Gem).at(-90, -25).scaledBy(1.3);
    if (isBox(item))
        Push(setImage(window, "image/ui/status_formation5.png").at(icon.position() + Point{15, 10}).scaledBy(-0.8, 0.8),
             [window, no] { showBoxContents(window, no); });
    newParagraph(window, master["info"].text(), 10, {textLeft, -33}, 200);
}

void iconInfoEquip(const Record& record) {
    // A record with a level is looked up and laid out as a fairy, although it came in as
    // equipment.
    openUnitInfo(record, record["level"].present() ? IconKind::Fairy : IconKind::Equip);
}

void iconInfoFairy(const Record& record) {
    openUnitInfo(record, IconKind::Fairy);
}

void showUniqueSkill(const Record& skill) {
    const CheckWindow window = makeGeneralCheckWindow({.upperY = -50, .lowerY = 30, .width = 400, .color = grey(0.5)});
    newLabel(window, skill["name"].text(), 12, {-90, -30});
    newParagraph(window, skill["info"].text(), 10, {-90, -20}, 200);
}

} // namespace torva
