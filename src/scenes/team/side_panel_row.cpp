#include "scenes/team/side_panel_row.hpp"

#include "core/game_state.hpp"
#include "core/units.hpp"
#include "core/vocabulary.hpp"
#include "scenes/common/team/team_row.hpp"
#include "scenes/common/units/skill_views.hpp"
#include "toolkit/label.hpp"

#include <fmt/format.h>

namespace torva::team {
namespace {

constexpr Color fairyGold = rgb(249, 198, 42);

void addStatusPage(Group page, const Record& member) {
    newLabel(page, _getMaster("chara_master", member["no"])["name"].text(), 8, {0, -15}).fitWidth(120);
    newLabel(page, fmt::format("Lv {}/{}", member["level"].text(), levelCapOf(member)), 8, {0, -5});
    const Text language = newLabel(page, "【妖精言語】", 8, {52, -5}, fairyGold);
    newLabel(page, member["fairy_lang"].text("0"), 10, rightOf(language), fairyGold).fitWidth(25);
    int place = 0;
    for (const StatusType& kind : getStatusType(StatusGroup::Unit)) {
        const Record value = member["status"][kind.type];
        if (value.absent()) continue;
        newLabel(page, kind.miniName + ":" + value.text(), 6, {place % 4 * 37.0, 4 + place / 4 * 7.0}, sidePanelInk);
        ++place;
    }
}

} // namespace

int levelCapOf(const Record& member) {
    const int no = member["no"].integer();
    if (isProtagonist(no)) return _getMaster(levelTableOf(no)).size();
    return maxLevelOfRank(member["rank"].integer()).value_or(0);
}

MemberPages addSidePanelDetails(Group row, TeamModel& team, int slot) {
    const Record member = team.member(slot);
    const MemberPages pages{newGroup(row).at(68, 0), newGroup(row).at(88, 0).hidden()};
    addStatusPage(pages.statuses, member);
    for (double x = 0; const Record& skill : skillsOfMember(member)) {
        newSkillIcon(pages.skills, skill, 40).at(x, 0);
        x += 42;
    }
    addSkillAutoSwitch(row, team, slot, {"image/ui/Battle_btn_Auto_on.png", "image/ui/Battle_btn_Auto_off.png"})
        .sized(32, 16)
        .at(210, -12);
    return pages;
}

} // namespace torva::team
