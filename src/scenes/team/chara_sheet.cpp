/*
 * Draws one member's sheet over the placeholders of a layout: equipment cells, booster, avatar,
 * header, statuses, resistances and skills. makeCharaInfo empties the group and lets a temporary
 * Sheet draw once; what remains are the nodes and their press actions, each holding its own copy
 * of the sheet. A press opens the matching fitting picker and hands it the caller's action, so a
 * change comes back as a fresh call of makeCharaInfo and not as an update here. An empty member
 * still gets its cells, but no texts or skills, and they do not react to touch.
 */
#include "scenes/team/chara_sheet.hpp"

#include "base/strings.hpp"
#include "core/game_state.hpp"
#include "core/text_table.hpp"
#include "core/units.hpp"
#include "core/vocabulary.hpp"
#include "scenes/common/team/team_row.hpp"
#include "scenes/common/units/skill_views.hpp"
#include "scenes/team/fitting.hpp"
#include "scenes/team/rules/wardrobe.hpp"
#include "scenes/team/team_guide.hpp"
#include "toolkit/icon.hpp"
#include "toolkit/label.hpp"
#include "toolkit/press.hpp"

namespace torva::team {
namespace {

constexpr int resistancesText = 4021;
constexpr int skillText = 4022;
constexpr double cellSize = 55;
constexpr double statusPitch = 11;
constexpr double passivesWidth = 120;
constexpr Color boosterBlue{0, 0.63, 0.91};

/// The bars that group the status rows, from the top.
struct StatusBar {
    int rows;
    Color color;
};
// The rows add up to 1 + 2 + 2 + 4 = 9 and must follow the number and order of
// statusesInDisplayOrder. The bars are drawn from this table alone, so a status added there
// without a change here would leave the colours beside the wrong rows.
constexpr StatusBar statusBars[] = {{1, teamYellow}, {2, {1, 0, 0}}, {2, {0, 0.5, 1}}, {4, {0, 1, 0}}};

Image addFrame(Group cell, bool filled) {
    return setImage(cell, filled ? "image/ui/icon_5.png" : "image/ui/icon_4.png").sized(cellSize, cellSize);
}

class Sheet {
public:
    Sheet(Group root, const Layout& layout, Record member, Action onChanged)
        : root_(root), layout_(layout), member_(std::move(member)), onChanged_(std::move(onChanged)) {}

    void draw() const {
        // Slots are numbered from 1 in the order of getEquipType, and that number also selects the
        // placeholder: the second kind goes to `equip2`.
        for (int slot = 1; const NumberedName& kind : getEquipType())
            addEquipCell(slot++, kind.name);
        addBoosterCell();
        // Both places are taken before the check for an empty member, so that the skill
        // placeholders are hidden in that case too.
        const Point active = takePlace("activeSkill");
        const Point passive = takePlace("passiveSkill");
        addAvatar();
        if (member_.empty()) return;

        // The header, status and resistance texts share this origin, which hangs on the first
        // equipment place; moving `equip1` in the layout moves them all.
        const Group texts = newGroup(root_).at(takePlace("equip1") - Point{28, 68});
        addHeader(texts);
        if (member_["status"].present()) addStatuses(newGroup(texts).at(6, 120));
        addResistances(texts);
        addSkills(active, passive);
    }

private:
    /// Hides a placeholder and gives where it stood.
    [[nodiscard]] Point takePlace(std::string_view name) const {
        layout_[name].setVisible(false);
        // Goes through content coordinates because the placeholder and root_ have different
        // parents, so their local positions cannot be compared directly.
        return root_.contentToLocal(layout_[name].localToContent());
    }

    /// The action gets a copy of this sheet, which thus need not be kept.
    void makePressable(Node target, std::function<void(const Sheet&)> action) const {
        Push(target, [*this, action = std::move(action)] { action(*this); });
        // The press action is attached in either case; for an empty member the touch flag keeps it
        // from firing, since a fitting needs a member number.
        setTouchFlag(target, !member_.empty());
    }

    void addEquipCell(int slot, std::string_view name) const {
        const std::string place = "equip" + std::to_string(slot);
        // FormationView::guideTargets looks the cell up by this name, such as "equip2Cell", to
        // point the tutorial at it. Both places must change together.
        const Group cell = newGroup(root_).at(takePlace(place) + Point{0, 10}).named(place + "Cell");
        const Record worn = wornInSlot(member_, slot);
        addFrame(cell, worn.present());
        if (worn.present())
            newIcon(cell, worn["no"], IconKind::Equip, {.record = worn, .modelNoPos = -18, .gradePos = 18});
        newLabel(cell, name, 8, {-27, -33});
        makePressable(cell, [slot](const Sheet& s) { openEquipFitting(s.root_, s.member_, slot, s.onChanged_); });
    }

    void addBoosterCell() const {
        const Group cell = newGroup(root_).at(takePlace("equipSp") - Point{8, 0}).named("boosterCell");
        const Record worn = member_["fairy"];
        addFrame(cell, worn.present()).filled(boosterBlue);
        if (worn.present())
            newIcon(cell, worn["no"], IconKind::Fairy, {.record = worn, .charaHide = true}).scaledBy(1.1);
        newText(cell, "ブースター", {.size = 10, .color = white}).at(0, -35);
        makePressable(cell, [](const Sheet& s) { openBoosterFitting(s.root_, s.member_, s.onChanged_); });
    }

    void addAvatar() const {
        const Node button = layout_["avatar"];
        const Group window = newGroup(root_).at(root_.contentToLocal(button.localToContent()));
        if (member_["avatar_no"].number() > 0) {
            window.setMask({.path = "image/ui/win_formation_mask.png", .xScale = artScale, .yScale = artScale});
            const Record place = portraitMaster(member_)["equip_pos"];
            setImage(window, portraitPath(member_))
                .at(place[1].number(), place[2].number())
                .withScale(place[3].number(0.5));
        } else {
            setImage(window, "image/ui/team/avatar_none.png");
        }
        // Raised after the portrait has been drawn, because the button and not the picture takes
        // the press.
        button.toFront();
        makePressable(button, [](const Sheet& s) { openAvatarFitting(s.root_, s.member_, s.onChanged_); });
    }

    void addHeader(Group texts) const {
        setImage(texts, classIconPath(member_["class"])).sized(20, 20).at(10, 20);
        if (const auto kind = getCharaType(member_["class"].integer()))
            newLabel(texts, kind->name, 12, {24, 12}).fitWidth(62);
        newLabel(texts, member_["level"].text(), 15, rightOf(newLabel(texts, "Lv:", 11, {24, 28}), 1));
        newLabel(texts, "Name", 8, {92, 11}, teamYellow);
        newLabel(texts, _getMaster("chara_master", member_["no"])["name"].text(), 15, {92, 26}, teamYellow)
            .fitWidth(76);
        // Gives back the value's text and not the caption, so that the next figure can start to
        // the right of it. A field the member lacks reads "0".
        const auto addFigure = [&](std::string_view label, Color color, std::string_view field, Point left) {
            const Text caption = newLabel(texts, label, 8, left, color);
            return newLabel(texts, member_[field].text("0"), 12, rightOf(caption), color).fitWidth(35);
        };
        // Must be drawn first: the second figure starts 15 units after the end of this one,
        // wherever its width puts that.
        const Text affection = addFigure("親愛度：", rgb(255, 105, 180), "affection_exp", {172, 26});
        addFigure("戦闘力：", white, "fp", rightOf(affection, 15));
    }

    void addStatuses(Group block) const {
        double y = 0;
        for (const StatusType& kind : statusesInDisplayOrder()) {
            const Text name = newLabel(block, kind.name, 10, {0, y});
            if (kind.type == "atk" && member_["atk_type"].number() > 1) newLabel(block, "(空)", 10, rightOf(name));
            const Text value = newLabel(block, ":" + member_["status"][kind.type].text("0"), 10, {44, y}).fitWidth(40);
            newLabel(block, "(+" + member_["equip_status"][kind.type].text("0") + ")", 10, rightOf(value, 2), {0, 1, 1})
                .fitWidth(40);
            y += statusPitch;
        }
        // Each bar starts 1 unit below the upper edge of its first row and is 2 units shorter than
        // its rows, which leaves gaps. The first runs from -4.5 to 4.5, the second from 6.5 to
        // 26.5.
        double top = -statusPitch / 2 + 1;
        for (const auto& [rows, color] : statusBars) {
            newRect(block, 2, rows * statusPitch - 2).anchored(anchor::top).at(-4, top).filled(color);
            top += rows * statusPitch;
        }
    }

    void addResistances(Group texts) const {
        newLabel(texts, "【" + getTextData(resistancesText) + "】", 10, {-3, 234}, teamYellow);
        newLabel(texts, join(resistedAilments(member_), "・"), 9, {2, 250}, teamYellow).fitWidth(240);
    }

    void addSkills(Point active, Point passive) const {
        newLabel(root_, getTextData(skillText), 8, active - Point{30, 35});
        newLabel(root_, "パッシブ", 8, passive - Point{30, 35});
        addSkillCell(newGroup(root_).at(active), member_["active_skill_data"][1]);

        // Several passive skills stand side by side, and shrink to the room that there is.
        const Group passives = newGroup(root_).at(passive - Point{cellSize / 2, 0});
        double x = 0;
        for (const Record& skill : member_["passive_skill_data"].valuesByKey()) {
            addSkillCell(newGroup(passives).at(x + cellSize / 2, 0), skill);
            x += cellSize + 3;
        }
        // Each cell adds 58 units. Two skills make 116 and keep their size; three make 174 and are
        // scaled by 120 / 174, about 0.69. The group starts at the left edge of the first cell, so
        // the row shrinks towards that edge.
        if (x > passivesWidth) passives.setScale(passivesWidth / x);
    }

    static void addSkillCell(Group cell, const Record& skill) {
        addFrame(cell, false);
        // A missing skill leaves just the frame, so an empty active skill still shows its cell.
        if (skill.empty()) return;
        newSkillIcon(cell, skill, cellSize);
        newText(cell, "Lv:" + skill["level"].text(), {.size = 10, .outline = outlineFull})
            .anchored(anchor::left)
            .at(-25, 19);
    }

    Group root_;
    Layout layout_;
    Record member_;
    // Passed on to the pickers; the sheet does not run it itself.
    Action onChanged_;
};

} // namespace

bool makeCharaInfo(Group statusGroup, const Layout& layout, const Record& member, Action teamSetting) {
    statusGroup.removeChildren();
    Sheet(statusGroup, layout, member, std::move(teamSetting)).draw();
    // The guide is skipped for an empty member, whose sheet has nothing to press.
    if (member.empty()) return true;
    guideSheet();
    return false;
}

} // namespace torva::team
