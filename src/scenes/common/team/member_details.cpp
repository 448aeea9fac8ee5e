/*
 * Builds the strip that describes one team member. Name and level stand above the origin, the
 * statuses fill a small grid on the left, and skills and booster share a row of cells before the
 * auto-skill switch. The helpers each draw into the same group from the member's record, and the
 * switch alone also gets the team, which it may change.
 */
#include "scenes/common/team/member_details.hpp"

#include "core/game_state.hpp"
#include "core/vocabulary.hpp"
#include "scenes/common/team/team_row.hpp"
#include "scenes/common/units/skill_views.hpp"
#include "toolkit/icon.hpp"
#include "toolkit/label.hpp"

namespace torva {
namespace {

constexpr double cellPitch = 42;
// The row has room for three cells at full size.
constexpr double cellsWidth = 3 * cellPitch;

void addName(Group details, const Record& member) {
    const Record name = _getMaster("chara_master", member["no"])["name"];
    if (name.present()) newLabel(details, name.text(), 10, {8, -16}, teamYellow).fitWidth(120);
    newLabel(details, "Lv " + member["level"].text(), 10, {132, -16}, teamYellow);
}

void addStatuses(Group details, const Record& status) {
    int place = 0;
    for (const StatusType& kind : statusesInDisplayOrder()) {
        if (status[kind.type].absent()) continue;
        const Point left{8.0 + place % 3 * 57, -3.0 + place / 3 * 10};
        const Text name = newLabel(details, kind.miniName + ":", 8, left, teamMist);
        newLabel(details, status[kind.type].text(), 9, rightOf(name, 1)).fitWidth(30);
        ++place;
    }
}

void addCells(Group details, const Record& member) {
    const Group cells = newGroup(details).at(182, 0);
    const auto addCell = [cells] {
        // The count is taken before the new cell joins, which centers the first at 21 and the
        // second at 63.
        const double x = (cells.childCount() + 0.5) * cellPitch;
        const Group cell = newGroup(cells).at(x, 0);
        setImage(cell, "image/ui/icon_2.png").sized(40, 40);
        return cell;
    };
    for (const Record& skill : skillsOfMember(member))
        newSkillIcon(addCell(), skill, 35);
    // The booster's cell is added even when there is no booster. The row thus has at least one
    // cell, and the division below never meets zero.
    const Group boosterCell = addCell();
    const Record booster = USER_DATA()["fairys"][member["fairy"]["fid"].text()];
    if (booster.present())
        newIcon(boosterCell, booster["no"], IconKind::Fairy, {.record = booster, .charaHide = true})
            .withScale(35 / iconSize);
    // Shrinks a longer row to fit: four skills and a booster need 210 units, so the scale becomes
    // 126 / 210 = 0.6.
    cells.setScale(std::min(1.0, cellsWidth / (cells.childCount() * cellPitch)));
}

} // namespace

Group newMemberDetails(Group parent, TeamModel& team, int slot) {
    const Group details = newGroup(parent);
    const Record member = team.member(slot);
    addName(details, member);
    addStatuses(details, member["status"]);
    addCells(details, member);
    addSkillAutoSwitch(details, team, slot, {"image/ui/formation_skill_on.png", "image/ui/formation_skill_off.png"})
        .at(338, 0);
    return details;
}

} // namespace torva
