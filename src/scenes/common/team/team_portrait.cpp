/*
 * Draws a member's portrait as nested groups: two masks cut the art to shape, while the rest label
 * and the badge hang on the outer group and stay uncut. The master data of the portrait says where
 * the art goes.
 */
#include "scenes/common/team/team_portrait.hpp"

#include "core/units.hpp"

namespace torva {
namespace {

// Only a protagonist can have one. The team's gender decides, and `break_level` stands in where
// that has no number.
bool hasSecondLook(const Record& member, const Record& gender) {
    if (!isProtagonist(member["no"].integer())) return false;
    return gender.number(member["break_level"].number()) > 1;
}

// The placement holds triples of x, y and scale, counted from 1: entries 1 to 3 for the first
// look, 4 to 6 for the second. Without a placement no art is drawn, and a missing scale becomes
// 0.25.
void addArt(Group window, const Record& member, const Record& gender, bool darkened) {
    const Record placement = portraitMaster(member)["team_pos"];
    if (placement.absent()) return;
    const int first = hasSecondLook(member, gender) ? 4 : 1;
    setImage(window, portraitPath(member))
        .at(placement[first].number(), placement[first + 1].number())
        .withScale(placement[first + 2].number(0.25))
        .filled(darkened ? grey(0.3) : white);
}

void addBadge(Group portrait, const Record& member) {
    const Group badge = newGroup(portrait).at(-8, 10);
    setImage(badge, "image/ui/formation_score.png").scaledBy(-1, -1).at(-4, 6).filled({1, 0, 0});
    setImage(badge, classIconPath(member["class"])).sized(18, 18).at(-23, 3);
    newText(badge, member["fp"].text(), {.size = 8, .color = white}).anchored(anchor::right).at(13, 6).fitWidth(25);
}

} // namespace

TeamPortrait makeTeamChara(Group parent, const Record& member, const Record& gender, bool darkened) {
    const TeamPortrait portrait(newGroup(parent).id());
    if (member.empty()) return portrait;
    const Group slant = newGroup(portrait);
    slant.setMask({.path = "image/ui/team/portrait_mask.png", .xScale = artScale, .yScale = artScale});
    // A second group is needed because each of the two carries a mask of its own.
    const Group window = newGroup(slant);
    window.setMask({.path = "image/ui/status_formation_mask.png", .xScale = artScale, .yScale = artScale});
    setImage(window, "image/ui/status_formation4.png").named("frame");
    addArt(window, member, gender, darkened);
    newText(portrait, "休憩中", {.size = 12, .color = white, .outline = outlineFull}).named("restFrame").hidden();
    addBadge(portrait, member);
    return portrait;
}

} // namespace torva
