/*
 * Draws the details under the status panel, choosing a layout by list type. `drawPaneBody` is the
 * entry; the helpers stack blocks downwards by taking a y and returning the y where the next block
 * may start. An empty block returns its y unchanged, so the following one moves up into its place.
 * The drawing keeps no state here: what a press needs is captured in its callback.
 */
#include "scenes/common/units/select_menu/pane_body.hpp"

#include "core/game_state.hpp"
#include "core/sorting.hpp"
#include "core/text_table.hpp"
#include "core/units.hpp"
#include "platform/tween.hpp"
#include "scenes/common/units/skill_text.hpp"
#include "scenes/common/units/skill_views.hpp"
#include "toolkit/label.hpp"
#include "toolkit/press.hpp"

namespace torva::select_menu {
namespace {

constexpr int activeSkillText = 4092;
constexpr int passiveSkillText = 4093;
constexpr int enchantmentText = 4094;
constexpr int gemAbilityText = 4095;
constexpr int descriptionText = 4096;
constexpr int fitsText = 4097;
constexpr int effectText = 4098;
constexpr double left = -80;

void addTextBlock(Group parent, int heading, const std::vector<std::string>& paragraphs, double height) {
    addHeading(parent, heading, {left, 0});
    newScrollingText(parent, paragraphs, {{162, height}, 150, 9}).at(left, 9);
}

/// Gives the y at which the next block may start.
double addSkills(Group body, int heading, const Record& skills, double y, const SkillWindowOptions& options = {}) {
    if (skills.empty()) return y;
    addHeading(body, heading, {left, y});
    for (const Record& skill : skills.valuesByKey()) {
        const Group row = newGroup(body).at(0, y + 23);
        setImage(row, skillIconPath(skill["icon"])).sized(30, 30).at(left + 17, 0);
        // Without a level line below it, the name sits level with the middle of the icon instead
        // of 6 above.
        newLabel(row, skill["name"].text(), 10, {left + 37, options.levelHide ? 0.0 : -6.0}).fitWidth(110);
        if (!options.levelHide) newLabel(row, "Lv" + skill["level"].text("1"), 9, {left + 37, 7});
        Push(row, [skill, options] { skillStatusWindow(skill, options); });
        y += 35;
    }
    // Each row takes 35 and the block ends with a gap of 12. Two skills from y 0 stand at 23 and
    // 58, and the next block may start at 82.
    return y + 12;
}

void drawCharaSkills(Group body, const Record& chara) {
    constexpr double room = 122;
    const double second = addSkills(body, activeSkillText, chara["active_skill_data"], 0);
    const double end = addSkills(body, passiveSkillText, chara["passive_skill_data"], second);
    // Shrinks the whole body when the skills need more than `room`, and shifts it so that the left
    // edge stays put. With two active skills and one passive, `end` is 82 + 47 = 129, the scale
    // about 0.946 and x about -4.3, which brings the edge back to -80.
    if (end > room) body.withScale(room / end).setX(left * (1 - room / end));
}

/// One circle for each slot and a line for each filled one. Gives the y of the next block.
double addSlots(Group page, int heading, const Record& slots, std::string_view table, std::string_view filledImage,
                double y) {
    if (slots.empty()) return y;
    double x = addHeading(page, heading, {left, y}).boundsInParent().right + 8;
    for (const Record& no : slots.valuesByKey()) {
        setImage(page, no.number() > 0 ? filledImage : "image/ui/circle_gem01.png").at(x, y);
        x += 12;
    }
    // Only filled slots move `y`, which is advanced inside the label's position. From y 0, three
    // slots with two filled put lines at 11 and 21, and the result is 33.
    for (const Record& no : slots.valuesByKey())
        if (const Record row = _getMaster(table, no); no.number() > 0)
            newLabel(page, row["name"].text() + ":" + row["info"].text(), 7, {left + 4, (y += 10) + 1}).fitWidth(150);
    return y + 13;
}

// Builds two pages in the same place, abilities and description, of which just one is visible at a
// time. The description page exists even if the piece has no text, so the toggle still works and
// shows an empty page.
void drawEquip(Group body, const Record& equip) {
    const Group abilities = newGroup(body);
    const double next =
        addSlots(abilities, enchantmentText, equip["sid"], "equip_skill_master", "image/ui/circle_skill02.png", 0);
    addSlots(abilities, gemAbilityText, equip["gem_no"], "gem_master", "image/ui/circle_gem02.png", next);

    const Group description = newGroup(body).hidden();
    if (const Record info = equip["master"]["info"]; info.present())
        addTextBlock(description, descriptionText, {info.text()}, 100);

    const Image turn = setImage(body, "image/ui/Change_Change.png").scaledBy(0.8).at(75, -2).named("pageToggle");
    Push(turn, [abilities, description, turn] {
        // The description takes over the old visibility of the abilities, so this must come before
        // the abilities flip. In the other order both pages would end up with the same state.
        description.setVisible(abilities.visible());
        abilities.setVisible(!abilities.visible());
        // Rotation goes back to 0 at the end, so that the next press has a half turn to make
        // again.
        tween::to(turn, {.time = 100, .rotation = -180, .onComplete = [turn] { turn.setRotation(0); }});
    });
}

// Shows a sign for every equipment type and dims those the gem does not fit, so a type keeps its
// place from gem to gem. Rows hold nine signs, 17 apart: index 10 lands in the second column of
// the second row, at x -53 and y 132.
void addFittingTypes(Group body, const Record& gem) {
    addHeading(body, fitsText, {left, 98});
    const auto possible = gem["equip_possible"].values();
    int index = 0;
    for (const Record& row : tableSort(_getMaster("equip_type_master"), "type")) {
        const int type = row["type"].integer();
        const Image sign = newSilhouette(body, type, 0.3).at(left + 10 + index % 9 * 17, 115 + index / 9 * 17);
        if (std::ranges::none_of(possible, [type](const Record& no) { return no.is(type); }))
            sign.withAlpha(0.4).changeEffect();
        ++index;
    }
}

void drawStack(Group body, std::string_view table, const Record& stack) {
    const Record master = _getMaster(table, stack["no"]);
    if (master["info"].present()) addTextBlock(body, descriptionText, {master["info"].text()}, 80);
    if (table == "gem_master") addFittingTypes(body, master);
}

void drawSkillEffect(Group body, const Record& skill) {
    if (skill["master"]["info"].present())
        addTextBlock(body, effectText, skillEffectLines(skill["master"], skill["level"].integer(1)), 100);
}

} // namespace

Text addHeading(Group parent, int textNo, Point leftEdge) {
    return newLabel(parent, "【" + getTextData(textNo) + "】", 9, leftEdge - Point{4, 0}, rgb(255, 230, 60));
}

Image newSilhouette(Group parent, int equipType, double scale) {
    const Image sign = setImage(parent, fmt::format("image/ui/silhouette_icon_{}.png", equipType)).scaledBy(scale);
    sign.setMask({.path = "image/mask/mask_100.png"});
    return sign;
}

// The bag shares the dish layout and table. Booster skills come from the master record and are
// shown without levels, and avatars have no details. There is no default case, so a new list type
// needs its own line here.
void drawPaneBody(Group body, SelectList type, const Record& unit) {
    switch (type) {
    case SelectList::Chara: return drawCharaSkills(body, unit);
    case SelectList::Fairy: addSkills(body, passiveSkillText, unit["master"]["skill"], 0, {.levelHide = true}); return;
    case SelectList::Equip: return drawEquip(body, unit);
    case SelectList::Dinner:
    case SelectList::Bag: return drawStack(body, "dinner_master", unit);
    case SelectList::Item: return drawStack(body, "item_master", unit);
    case SelectList::Gem: return drawStack(body, "gem_master", unit);
    case SelectList::Skill: return drawSkillEffect(body, unit);
    case SelectList::Avatar: return;
    }
}

} // namespace torva::select_menu
