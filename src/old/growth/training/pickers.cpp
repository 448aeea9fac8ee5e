/*
 * Builds the windows that lead from a slot to a training: the unit grid, then the skills of the
 * tapped unit, from where a button goes on to the book picker. Each step hands on the slot, the
 * chosen records and the handles of the windows opened so far, so the book picker receives all of
 * them as arguments. Both windows here share one frame and put their content in a group that
 * scrolls under a mask. The records to show come from `USER_DATA` and the master tables, and
 * nothing here writes to them.
 */
#include "old/growth/training/pickers.hpp"

#include "core/game_state.hpp"
#include "old/common/icon.hpp"
#include "old/growth/training/rules/training.hpp"
#include "old/growth/training/training_scene.hpp"
#include "platform/tween.hpp"
#include "toolkit/button.hpp"
#include "toolkit/image.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/text.hpp"

namespace torva::old::growth::training {
namespace {

/// The pickers stand between the head bar and the bottom menu, which lie above the scene.
constexpr double windowHeight = 360;
// The window's middle, since its content is placed from -windowHeight / 2: with 360 in height it
// spans y 46 to 406.
constexpr double windowY = 226;

// What one row's button needs to open the book picker, bundled so that the press handler can keep
// a copy after the loop has moved on.
struct SkillRow {
    int slot;
    Record unit;
    Record entry;
    Popup unitWindow;
    Popup skillWindow;
};

} // namespace

// A number that iconSubjectOf does not class as a unit gets its picture path built from the number
// itself: 123 gives role_123.png on a fixed frame.
Icon unitIcon(Group parent, const Record& no, Point at) {
    if (iconSubjectOf(no.integer()) == IconSubject::Unit) return newIcon(parent, no, at);
    return newIcon(
        parent, no, at, 0,
        {.imgPath = "image/document/icon/role_" + no.text() + ".png", .imgBgPath = "image/ui/old/icon_frame_1.png"});
}

// The popup goes into the scene's main group, which the scene's rebuilds of its background leave
// alone. The title plate sits 5 below the upper edge, at y -175.
Popup pickerWindow(SkillTrainingScene& scene, std::string_view title) {
    const Popup popup = makePopupWindow(
        {.position = Point{screen::middle().x, windowY}, .height = windowHeight, .closeMode = CloseMode::CornerButton});
    insertPopup(scene.mainGroup(), popup);
    const Button plate = makeGeneralButton(popup, "image/ui/window/window_title.png", title, {.size = 13});
    plate.scaledBy(0.8).at(0, -windowHeight / 2 + 5);
    return popup;
}

// Units held by either slot are left out by pickableUnits, so the grid has no gaps for them: the
// index counts listed units, not all partners.
Popup openUnitPicker(SkillTrainingScene& scene, int slot) {
    const Popup popup = pickerWindow(scene, "スキル強化ユニット選択");
    const Group grid = newGroup(popup);
    const double left = -90;
    const double top = -windowHeight / 2 + 50;
    int index = 0;
    for (const Record& unit : pickableUnits(USER_DATA()["partners"], USER_DATA()["skills"])) {
        // Column is index % 4 and row is index / 4. Index 5 lands in column 1, row 1: x = -90 + 60
        // = -30, y = -130 + 60 = -70.
        const Icon icon = unitIcon(grid, unit["no"], {left + (index % 4) * 60.0, top + (index / 4) * 60.0});
        icon.named("unit" + unit["pid"].text());
        // The unit and the popup are captured by value because the loop's variables are gone at
        // the tap. The scene is captured by reference and must outlive the window.
        icon.onTap([&scene, slot, unit, popup](const TapEvent&) {
            openSkillPicker(scene, slot, unit, popup);
            return true;
        });
        ++index;
    }
    const Group host = newGroup(popup);
    sc::set({.group = grid,
             .maskGroup = host,
             .controlRect = {0, top - 30, popup.getWidth() - 20, windowHeight - 55},
             .scroll = scrollbar::normal});
    return popup;
}

namespace {

/// The description under a skill's row, which slides up into sight and back at a tap.
void addDrawer(Group row, const Record& skill, int level) {
    // The clip shows y 40 to 130 of the row. With the panel at 145 the text lies near 155, below
    // that span, while the bar at 125 and the arrow at 115 stay in sight as the handle.
    const Group clip = newGroup(row);
    clip.setClip(Bounds::around({0, 85}, {260, 90}));
    const Group panel = newGroup(clip);
    panel.at(0, 145);
    const Button text = makeGeneralButton(panel, "image/ui/base/tipsbg3.png", skillInfoAt(skill, level), {.size = 15});
    text.sized(240, 50).scaledBy(0.85).at(0, 10);
    setImage(panel, "image/ui/base/skillwindow_2.png").sized(250, 8).at(0, -20);
    const Image arrow = setImage(panel, "image/ui/base/tap_arrow.png").at(0, -30).withScale(0.5);
    const Image target = setImage(panel, "image/ui/base/tap_up.png").at(0, -30).withScale(0.5);
    setImage(row, "image/ui/base/skillwindow_1.png").sized(256, 10).at(0, 45);
    // Both flags are shared between the tap handler and the tween's completion, which runs after
    // the handler has returned.
    auto open = std::make_shared<bool>(false);
    auto moving = std::make_shared<bool>(false);
    target.named("drawer").onTap([panel, arrow, open, moving](const TapEvent&) {
        // The target y is worked out from the panel's present y, so a tap during the slide would
        // start from a place in between and leave the drawer shifted for good.
        if (*moving) return true;
        *moving = true;
        tween::to(arrow, {.time = 300, .rotation = *open ? 360.0 : 180.0});
        // Opening takes the panel from 145 to 82, which lifts the text to 92, inside the clip;
        // closing adds the 63 back. `open` flips only at the end, so both tweens above read the
        // state before the tap.
        tween::to(panel, {.time = 300, .y = panel.y() + (*open ? 63 : -63), .onComplete = [open, moving] {
                              *open = !*open;
                              *moving = false;
                          }});
        return true;
    });
}

// Rows are 168 apart to leave room for the drawer below each: the first stands at y -110, the
// second at 58.
void addSkillRow(SkillTrainingScene& scene, Group rows, int index, const SkillRow& what) {
    const Record& entry = what.entry;
    const Record skill = _getMaster("skills", entry["resid"]);
    const Group row = newGroup(rows);
    row.at(0, -110 + index * 168.0);
    setImage(row, "image/ui/base/skilltitle.png").withScale(1.2 * 0.5);
    setImage(row, "image/ui/card/card_skill-80.png").at(-95, 0).withScale(0.9 * 0.5);
    setImage(row, "image/document/icon/skill/" + skill["icon"].text() + ".png").at(-95, 0).withScale(0.9 * 0.45);
    newText(row, "スキル名", {.size = 11, .color = white}).fitWidth(124).at(-30, -14);
    // A long name stops short of the icon and of the experience.
    newText(row, skill["name"].text(), {.size = 13, .color = white, .outline = outlineFull})
        .fitWidth(90)
        .at(-30, 4)
        .named("skillName");
    // A skill at level 0 has no line, and then the "EXP" heading is left out with it.
    if (const auto line = experienceLine(entry, _getMaster("skill_lvs"))) {
        newText(row, "EXP", {.size = 11, .color = white}).at(50, -14);
        newText(row, *line, {.size = 12, .color = white}).at(50, 4);
    }
    addDrawer(row, skill, entry["level"].integer(1));
    // A skill at the top level keeps its row and drawer but gets no button.
    if (trainable(entry)) {
        const Button train = makeGeneralButton(row, "image/ui/button/generic_m2.png", "強化", {.size = 21});
        train.scaledBy(0.45).at(100, 0).named("train" + entry["sid"].text());
        // `entry` is a reference into `what`, yet the capture copies the record, so the handler
        // does not depend on the caller's temporary row.
        train.onPress([&scene, what, entry] {
            openBookPicker(scene, what.slot, what.unit, entry, what.unitWindow, what.skillWindow);
        });
    }
}

} // namespace

// The new popup is passed into each row as its skill window, next to the unit window beneath, so
// that the book picker gets both.
Popup openSkillPicker(SkillTrainingScene& scene, int slot, const Record& unit, Popup unitWindow) {
    const Popup popup = pickerWindow(scene, "強化スキル選択");
    const Group rows = newGroup(popup);
    int index = 0;
    for (const Record& entry : unit["skill_list"].values())
        addSkillRow(scene, rows, index++, {slot, unit, entry, unitWindow, popup});
    const Group host = newGroup(popup);
    sc::set({.group = rows,
             .maskGroup = host,
             .controlRect = {0, -windowHeight / 2 + 35, popup.getWidth() - 20, windowHeight - 40},
             .scroll = scrollbar::normal});
    return popup;
}

} // namespace torva::old::growth::training
