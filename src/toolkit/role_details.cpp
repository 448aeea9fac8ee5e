/*
 * Draws the details of a unit in a popup, either as a full sheet with a skill list or as a short
 * profile. For the sheet, a RoleDetails object is attached to the popup, looks the unit up in the
 * master tables and draws the fixed parts once. Only the pane below the skill slots changes
 * afterwards: pressing a slot empties it and draws that skill.
 */
#include "core/animation_mode.hpp"
#include "core/game_state.hpp"
#include "core/units.hpp"
#include "core/vocabulary.hpp"
#include "toolkit/figure.hpp"
#include "toolkit/icon.hpp"
#include "toolkit/image.hpp"
#include "toolkit/item_details.hpp"
#include "toolkit/label.hpp"
#include "toolkit/movieclip.hpp"
#include "toolkit/press.hpp"

#include <fmt/format.h>

namespace torva {
namespace {

// The slot number is part of the field name: slots 2 to 5 read `skill2_no` to `skill5_no`. The
// first slot also has a frame of its own and is the one shown at the start.
constexpr int firstSkillSlot = 2;
constexpr int lastSkillSlot = 5;
/// The remodel's note, at the detail pane's foot.
constexpr double noteY = 34;
/// The skill's badge and name, at the pane's head, within its edge.
constexpr double headY = -31;

/// A unit's picture: units and items share numbers, so an item's icon of the same number would be another thing's.
std::string rolePicture(const Record& no) {
    return fmt::format("image/document/icon/role_{}.png", no.text());
}

TextStyle factionStyle(int faction) {
    if (faction == 1) return {.size = 10, .color = white, .outline = rgb(255, 0, 0)};
    if (faction == 2) return {.size = 10, .color = black, .outline = white};
    // Factions other than 1 and 2 keep the default text colour.
    return {.size = 10, .outline = outlineFull};
}

// Must outlive `draw`, since the slots' press actions hold a pointer to it.
class RoleDetails {
public:
    // The lookup uses the member `no_`, as the parameter has been moved from by then. This relies
    // on `no_` being declared before `role_`.
    RoleDetails(Group root, Record no) : root_(root), no_(std::move(no)), role_(_getMaster("role_master", no_)) {}

    void draw() {
        // An unknown type falls back to a default CharaType, so the sheet is still drawn.
        const CharaType type = getCharaType(role_["type"].integer()).value_or(CharaType());
        setImage(root_, rolePicture(no_)).sized(0.9 * iconSize, 0.9 * iconSize).at(-20, -120);
        addNamePlate(type);
        addFigure();
        addFacts(type);
        setImage(root_, "image/ui/common/word_0.png").at(-70, -20);
        newText(root_, "スキル一覧", {.size = 10, .color = white}).at(-90, -20);
        // The pane has to exist before the first skill is shown, because `showSkill` empties it
        // and draws into it.
        pane_ = newGroup(root_).at(0, 90);
        for (int slot = firstSkillSlot; slot <= lastSkillSlot; ++slot)
            addSkillSlot(slot);
        // Without a skill in the first slot the pane stays empty until another slot is pressed.
        if (skillOf(firstSkillSlot).present()) showSkill(firstSkillSlot);
    }

private:
    Image addCardArt(Group parent, std::string_view prefix, std::string_view field, std::string_view suffix = {}) {
        // The file name is the prefix, the field's text and the suffix: a `def_type` of 3 with
        // "type" and "_icon" gives "type3_icon.png".
        return setImage(parent, fmt::format("image/ui/card/{}{}{}.png", prefix, role_[field].text(), suffix));
    }

    void addNamePlate(const CharaType& type) {
        const Group plate = newGroup(root_).at(-60, -80);
        // The faction's emblem heads the row of the unit's marks, below the name, as small as the type's icon.
        addCardArt(plate, "card_name_force", "force_type").sized(18, 18).at(-40, 10.5);
        newText(plate, type.shortName, {.size = 11, .color = white}).at(1, 10);
        addCardArt(plate, "type", "def_type", "_icon").at(-16, 10.5).scaledBy(0.35);
        newLabel(plate, role_["name"].text(), 14, {-40, -6.5}).fitWidth(100);
        addCardArt(root_, "rare_", "quality").anchored(anchor::left).at(-130, -120).scaledBy(0.9);
    }

    void addFigure() {
        const std::string frames = idleFramesOf(_getMaster("role_resource_master", no_)["model"].text());
        // The first frame stands for the whole set. When it is missing, the sparkles are left out
        // along with the figure.
        if (!setImageCheck(frames + "001.png")) return;
        addSparkles(root_, {70, -68}, 1);
        // In the other animation modes the first frame stands still in the same place.
        if (animationMode() == AnimationMode::Animated)
            newAnim(root_, frames).at(70, -73).scaledBy(0.6).PlayFPS();
        else
            setImage(root_, frames + "001.png").at(70, -73);
    }

    void addFacts(const CharaType& type) {
        const int faction = role_["power_count"].integer();
        newLabel(root_, "勢力", 10, {-105, -55});
        newLabel(root_, "戦車タイプ", 10, {-105, -42});
        // A faction without an entry gets a default name instead of stopping the drawing.
        newText(root_, getPowerType(faction).value_or(NumberedName()).name, factionStyle(faction)).at(-20, -55);
        newText(root_, type.name, {.size = 10, .outline = outlineFull}).at(-20, -42);
    }

    [[nodiscard]] Record skillOf(int slot) const {
        return _getMaster("skill_master", role_[fmt::format("skill{}_no", slot)]);
    }

    /// Shrunk by 0.2 in the detail pane.
    Group addSkillBadge(Group parent, int slot, double shrink = 0) {
        const Group badge = newGroup(parent);
        // `shrink` is subtracted from each scale, not multiplied: 0.2 takes the base from 0.9 to
        // 0.7, the frame from 1.1 to 0.9 and the icon from 0.8 to 0.6.
        const Image base = setImage(badge, "image/ui/card/card_skill-80.png").scaledBy(0.9 - shrink);
        const Image frame = setImage(badge, slot == firstSkillSlot ? "image/ui/card/card_skill_2.png"
                                                                   : "image/ui/card/card_skill_3.png");
        frame.at(0, -2).scaledBy(1.1 - shrink);
        if (const Record skill = skillOf(slot); skill.present()) {
            setImage(badge, skillIconPath(skill["icon"])).scaledBy(0.8 - shrink);
        } else {
            // An empty slot keeps its base and frame but gets no icon, and the changed effect sets
            // it apart from a filled one.
            base.changeEffect();
            frame.changeEffect();
        }
        return badge;
    }

    void addSkillSlot(int slot) {
        // Slots stand 45 apart: slot 2 at -65, slot 3 at -20, slot 5 at 70.
        const Group badge = addSkillBadge(root_, slot).at(-110 + (slot - 1) * 45, 20);
        // Only filled slots can be pressed, so `showSkill` is never asked for a skill that is
        // absent.
        if (skillOf(slot).present()) Push(badge, [this, slot] { showSkill(slot); });
    }

    void showSkill(int slot) {
        const Record skill = skillOf(slot);
        // Clears the skill shown before, note included; otherwise each press would pile another
        // one on top.
        pane_.removeChildren();
        // The pane stands within the window, below the slots, and holds the note at its foot.
        setImage(pane_, "image/ui/base/tipsbg2.png").sized(272, 92).at(0, -3);
        addSkillBadge(pane_, slot, 0.2).at(-115, headY);
        newText(pane_, skill["name"].text(), {.size = 10, .outline = rgb(28, 50, 71)})
            .anchored(anchor::left)
            .at(-95, headY)
            .fitWidth(210);
        newLabel(pane_, skill["info"].text(), 10, {-110, -15}).anchored(anchor::topLeft).fitWidth(220);
        // With a `start_skill` of 3, slots 2 and 3 end here, while 4 and 5 also get the note that
        // remodelling unlocks them.
        if (slot <= role_["start_skill"].number()) return;
        setImage(pane_, "image/ui/common/fight_drop_bg.png").at(0, noteY).scaledBy(1.9, 0.8);
        newText(pane_, "改造を進めることで獲得することができます", {.size = 10, .color = rgb(255, 255, 50)})
            .at(0, noteY);
    }

    Group root_;
    Record no_;
    Record role_;
    Group pane_;
};

} // namespace

void drawRoleDetails(Group popup, const Record& no) {
    // Attaching ties the object to the popup, where the slot buttons still need it after this
    // function has returned.
    popup.attach<RoleDetails>(popup, no).draw();
}

Popup roleInfo(const Record& no, Point position, double height) {
    const Popup popup =
        makePopupWindow({.position = position, .height = height, .closeMode = CloseMode::CornerButton, .style = 2});
    const Record role = _getMaster("role_master", no);
    // An unknown unit still yields a popup, empty but with its close button, so the caller always
    // has a window to work with.
    if (role.absent()) return popup;
    const Record career = _getMaster("role_info_master", no)["Career"];
    drawDetailHead(popup, no, height,
                   {.name = role["name"].text(), .text = career.text(), .textWidth = 150, .picture = rolePicture(no)});
    newAnim(popup, idleFramesOf(_getMaster("role_resource_master", no)["model"].text()))
        .at(120, 150 - height / 2)
        .scaledBy(0.5)
        .PlayFPS();
    return popup;
}

} // namespace torva
