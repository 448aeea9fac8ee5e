/*
 * Lays out one team slot from a prefab and keeps it in line with the member's record. The
 * constructor swaps the prefab's icon for a group of its own, which holds the portrait and slides
 * between the two rows. Later calls read the position from the record again, so whoever switches a
 * row changes the team first and then calls `showPositions`. Helpers for skills stand at the end.
 */
#include "scenes/common/team/team_row.hpp"

#include "core/text_table.hpp"
#include "platform/tween.hpp"
#include "toolkit/press.hpp"

namespace torva {
namespace {

constexpr double frontX = 15;
constexpr double backX = -14;
constexpr int leftText = 9008;
constexpr int timesText = 9007;

} // namespace

// `member_` comes first because `portraitX` reads it in the body. `hasRows_` is false for an empty
// slot and for errand teams, which leaves both row labels hidden.
TeamRow::TeamRow(Group parent, std::string_view prefab, const TeamModel& team, int slot)
    : member_(team.member(slot)), hasRows_(team.isFilled(slot) && !isErrandTeam(team.address().type)),
      parts_(loadPrefabData(parent, prefab)) {
    root().setName("slot" + std::to_string(slot));
    parts_["icon"].remove();
    icon_ = newGroup(root()).named("icon").at(portraitX(), 0).shown(team.isFilled(slot));
    portrait_ = makeTeamChara(icon_, member_, team.gender());
    if (!team.isFilled(slot)) setImage(root(), "image/ui/icon_3.png").sized(30, 30);
    labelRow();
}

TeamRow TeamRow::wide(Group parent, const TeamModel& team, int slot) {
    TeamRow row(parent, "teamSetChara", team, slot);
    row["charaChange"].setMask({.path = "image/mask/mask_slash.png", .position = {3, -5}, .rotation = -85});
    return row;
}

TeamRow TeamRow::compact(Group parent, const TeamModel& team, int slot) {
    TeamRow row(parent, "battlePlayer", team, slot);
    for (const char* part : {"statusBg", "hpBase", "hpMain"})
        row[part].setVisible(false);
    return row;
}

double TeamRow::portraitX() const {
    return inBackRow() ? backX : frontX;
}

// The portrait takes 100 to slide, from x 15 to -14 when it goes to the back, while the labels
// change at once.
void TeamRow::showPosition() const {
    tween::to(icon_, {.time = 100, .x = portraitX()});
    labelRow();
}

void TeamRow::labelRow() const {
    parts_["frontLabel"].setVisible(hasRows_ && !inBackRow());
    parts_["backLabel"].setVisible(hasRows_ && inBackRow());
}

// The old plate is hidden rather than removed, so `operator[]` still finds it. The new ground is
// added last and must be sent to the back, or it would cover the portrait.
Image TeamRow::replacePlate() const {
    parts_["base"].setVisible(false);
    const Image ground = setImage(root(), "image/ui/Battle_Player_Base2.png").sized(124, 46);
    ground.toBack();
    return ground;
}

void TeamRow::showMaxHp() const {
    // One figure along the plate: a second, smaller copy beside it read as two numbers.
    newText(root(), member_["status"]["max_hp"].text(), {.size = 10, .color = teamYellow, .outline = outlineFull})
        .at(parts_["charaHp"].position() + Point{-2, 2})
        .fitWidth(34)
        .rotated(48);
}

// Hangs on the icon group, so it slides along with the portrait. A member without a count shows 0.
void TeamRow::showBattlesLeft(Color color, Color outline) const {
    const std::string left = getTextData(leftText) + member_["gvg_battle_count"].text("0") + getTextData(timesText);
    newText(icon_, left, {.size = 8, .color = color, .outline = outline}).anchored(anchor::left).at(-34, -16);
}

void showPositions(const std::vector<TeamRow>& rows) {
    for (const TeamRow& row : rows)
        row.showPosition();
}

Image addSkillAutoSwitch(Group parent, TeamModel& team, int slot, SkillAutoFaces faces) {
    // Looks the flag up at each call, so the same function serves the first drawing and the redraw
    // after a flip. The faces are owned here, but the team is held by reference.
    const auto face = [&team, slot, faces = std::move(faces)] {
        return team.usesSkillsByItself(slot) ? faces.on : faces.off;
    };
    const Image toggle = setImage(parent, face()).named("skillAuto");
    Push(toggle, [&team, slot, toggle, face] {
        team.switchSkillAuto(slot);
        toggle.setPath(face());
    });
    return toggle;
}

std::vector<Record> skillsOfMember(const Record& member) {
    std::vector<Record> skills = member["active_skill_data"].valuesByKey();
    for (const Record& skill : member["passive_skill_data"].valuesByKey())
        skills.push_back(skill);
    return skills;
}

} // namespace torva
