/*
 * Builds the frame shared by a character's windows and fills it with portrait, name, class and
 * affection. CharaFrame::open() must come first, as it makes the groups and loads the layout that
 * charaInfo() draws into. charaInfo() empties its two groups before drawing, so it can be called
 * again for the same frame. A separate helper reads saved badge records.
 */
#include "scenes/team/growth/chara_header.hpp"

#include "core/game_state.hpp"
#include "core/saved_files.hpp"
#include "core/units.hpp"
#include "core/vocabulary.hpp"
#include "scenes/common/effects/art_placement.hpp"
#include "scenes/team/growth/growth_parts.hpp"
#include "toolkit/label.hpp"
#include "toolkit/removal.hpp"

namespace torva::team {
namespace {

void addAffection(const CharaFrame& frame, const Record& chara) {
    const Record levels = _getMaster("affection_lv_master");
    const int level = chara["affection_level"].integer();
    // At the top level there is no next record, and both sides of the slash show "--".
    const Record next = levels[std::int64_t{level} + 1];
    const Group line = newGroup(frame.charaGroup).at(frame.layout["affectionBase"].position() - Point{0, 9});

    setImage(line, "image/ui/profile_love2_" + std::to_string(level) + ".png").at(-98, 3).withScale(0.25, 0.24);
    newLabel(line, "親愛度 Lv:" + std::to_string(level), 10, {-82, 0});
    const Color faint = grey(0.75);
    newFigure(line, next.present() ? chara["affection_exp"].text("0") : "--", 8, {66, 1}).filled(faint).fitWidth(30);
    newLabel(line, "/", 8, {68, 1}, faint);
    newLabel(line, next["exp"].text("--"), 8, {74, 1}, faint).fitWidth(30);
    // The gauge works on a node of the layout, which lies outside the groups that charaInfo()
    // empties.
    makeWipeGauge(frame.layout["affectionExpMain"],
                  levelProgress(levels, level, chara["affection_exp"].number()).share());
}

void addNameAndClass(const CharaFrame& frame, const Record& chara) {
    const Group line = newGroup(frame.charaGroup).at(frame.layout["nameBase"].position() - Point{0, 15});
    newLabel(line, _getMaster("chara_master", chara["no"])["name"].text(), 18, {-108, 0}).fitWidth(118);
    setImage(line, classIconPath(chara["class"])).at(96, 0).withScale(0.24);
    // A class without a known type gets its icon alone.
    if (const auto type = getCharaType(chara["class"].integer())) newFigure(line, type->name, 12, {79, 1}).fitWidth(64);
}

} // namespace

CharaFrame CharaFrame::open(double fadeOut) {
    CharaFrame frame{openFullScreenWindow({.dim = 0.55, .fadeOut = fadeOut})};
    // Made before the layout is loaded, so that the portrait lies beneath the layout's parts.
    frame.charaImgGroup = newGroup(frame.window).at(-100, 0);
    frame.layout = loadWindowLayout(frame.window, "scene_chara_enhance");
    // A group of its own within "nameGroup": emptying it leaves the layout's nodes there, whose
    // positions the name and affection lines are placed by.
    frame.charaGroup = newGroup(frame.layout.group("nameGroup"));
    return frame;
}

void charaInfo(const CharaFrame& frame, const Record& chara) {
    resetView({frame.charaGroup, frame.charaImgGroup});
    ArtPlacement::from(portraitMaster(chara)["profile_pos"]).draw(frame.charaImgGroup, portraitPath(chara));
    addNameAndClass(frame, chara);
    addAffection(frame, chara);
    // Raised in this order, "infoGroup" ends up above "nameGroup" where the two overlap.
    frame.layout["nameGroup"].toFront();
    frame.layout["infoGroup"].toFront();
}

Record batchCheck(std::string_view kind) {
    return loadSavedRecord("batch_" + std::string(kind)).orElse(Record::map());
}

} // namespace torva::team
