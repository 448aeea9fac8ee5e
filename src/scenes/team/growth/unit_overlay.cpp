/*
 * Lays a large picture of a character or a booster over the whole screen, with its name, stars and
 * figures. `open` draws the parts that stay, and one page group that is emptied and drawn again
 * whenever the toggle switches between profile and status. Both kinds share this code: `isChara_`
 * picks the master table, the art and the source of the texts, while the optional parts appear
 * only where the record has their fields. Positions count from the screen's centre, where the root
 * stands.
 */
#include "scenes/team/growth/unit_overlay.hpp"

#include "core/game_state.hpp"
#include "core/layers.hpp"
#include "core/units.hpp"
#include "core/vocabulary.hpp"
#include "scenes/common/effects/art_placement.hpp"
#include "scenes/common/units/skill_views.hpp"
#include "scenes/team/growth/gift_popup.hpp"
#include "scenes/team/growth/growth_parts.hpp"
#include "toolkit/drag.hpp"
#include "toolkit/label.hpp"
#include "toolkit/press.hpp"

namespace torva::team {
namespace {

constexpr int starPlaces = 5;
constexpr double pageLeft = -75;
constexpr double pageWidth = 150;
constexpr double secondColumn = 4;
constexpr double rowHeight = 12;

void addValue(Group page, const std::string& name, const Record& value, Point left) {
    const Text label = newLabel(page, name + ":", 9, left, grey(0.8));
    newLabel(page, value.text(), 9, rightOf(label, 2)).fitWidth(50);
}

/// One under the other, those that `values` holds.
void addColumn(Group page, StatusGroup group, const Record& values, Point left) {
    for (const StatusType& kind : getStatusType(group)) {
        // A status that the record lacks takes no row, so the next one closes the gap.
        if (values[kind.type].absent()) continue;
        addValue(page, group == StatusGroup::Unit ? kind.miniName : kind.name, values[kind.type], left);
        left.y += rowHeight;
    }
}

void addSkills(Group page, const std::vector<Record>& skills, double y, const SkillWindowOptions& options = {}) {
    const Group row = newGroup(page).at(pageLeft, y);
    double x = 20;
    for (const Record& skill : skills) {
        newSkillIcon(row, skill, 35, options).at(x, 0);
        newText(row, skill["name"].text(), {.size = 7, .color = white}).at(x, 24).fitWidth(35);
        x += 50;
    }
    // Icons stand 50 apart however many there are, so a row too wide for the page is shrunk as a
    // whole: one 200 wide is scaled by 0.75.
    if (row.width() > pageWidth) row.setScale(pageWidth / row.width());
}

class UnitOverlay {
public:
    // Members are initialised in the order of their declaration, which must stay as it is:
    // `master_` reads `isChara_` and `unit_`, and `info_` reads `master_`. The parameter `unit`
    // has been moved from by then, hence `unit_`.
    UnitOverlay(Group root, IconKind kind, Record unit, CharaImageOptions options)
        : root_(root), isChara_(kind == IconKind::Chara), unit_(std::move(unit)),
          master_(_getMaster(isChara_ ? "chara_master" : "fairy_master", unit_["no"])),
          info_(isChara_ ? unit_["info"] : master_), options_(std::move(options)) {}

    void open() {
        touchOff(newRect(root_, screen::width, screen::height).filled(black.withAlpha(0.8)));
        // Loaded ahead of the other parts, since the portrait, the stars and the page area take
        // their positions from it.
        frame_ = loadPrefabData(root_, "charaProfile");
        addPortrait();
        addNameAndStars();

        const Group pageArea = newGroup(root_).at(frame_["infoBase"].position());
        // A group of its own, because `drawPage` empties it. The toggle, the booster's figures and
        // the affection button hang on `pageArea` and so survive a redraw.
        page_ = newGroup(pageArea);
        drawPage();
        if (isChara_ && unit_["status"].present()) addPageToggle(pageArea);
        if (!isChara_ && unit_["master"].present()) addBoosterFigures(pageArea);
        if (isChara_ && unit_["affection_exp"].present() && unit_["affection_level"].present()) addAffection(pageArea);
        Push(frame_["closeButton"], [this] { root_.remove(); });
    }

private:
    void addPortrait() const {
        const std::string no = unit_["no"].text();
        const std::string path =
            isChara_ ? "image/document/chara/chr_" + no + ".png" : "image/document/fairy/fry_" + no + "_1.png";
        const Group picture = newGroup(root_).at(frame_["base"].position());
        picture.setMask({.path = "image/ui/profile_mask.png", .xScale = artScale, .yScale = artScale});
        setImage(picture, "image/ui/growth/picture_ground.png");

        const Record back = info_["profile_back_pos"];
        // The same art is drawn twice, first as a faint backdrop and then as the portrait. Where
        // the placement of the backdrop is missing, it falls back to -150, 100 and a scale of
        // 0.75.
        ArtPlacement{{back[1].number(-150), back[2].number(100)}, back[3].number(0.75)}
            .draw(picture, path)
            .setAlpha(0.3);
        const Image portrait = ArtPlacement::from(info_["profile_pos"]).draw(picture, path).named("portrait");
        portrait.onTouch(onTouch(portrait));
        // The picture was added after the frame, so the frame has to be lifted over it again.
        frame_.rootGroup().toFront();
    }

    // An empty path leaves only the blank star at this place. Break levels replace rank stars from
    // the left: rank 4 with a break level of 2 gives two of the second icon, two of the first and
    // a blank fifth place. The protagonist counts as rank 5 whatever the record says.
    [[nodiscard]] std::string_view starAt(int place) const {
        const int rank = !isChara_                              ? master_["rank"].integer()
                         : isProtagonist(unit_["no"].integer()) ? starPlaces
                                                                : unit_["rank"].integer();
        if (isChara_ && place <= unit_["break_level"].integer()) return "image/ui/icon_star_2.png";
        return place <= rank ? "image/ui/icon_star_1.png" : "";
    }

    void addNameAndStars() const {
        const Group marks = newGroup(root_).at(frame_["star"].position());
        setImage(marks, classIconPath(isChara_ ? unit_["class"] : "f")).sized(36, 36).at(-60, 0);
        for (int place = 1; place <= starPlaces; ++place) {
            const Point at{25.0 * (place - 2), 0};
            setImage(marks, "image/ui/icon_star_3.png").at(at);
            if (const auto star = starAt(place); !star.empty()) setImage(marks, star).at(at);
        }
        newText(marks, master_["name"].text(), {.size = 26, .outline = outlineFull})
            .anchored(anchor::left)
            .at(-78, 36)
            .fitWidth(300);
    }

    void drawPage() const {
        page_.removeChildren();
        newText(page_, options_.showStatus ? "ステータス" : "プロフィール", {.size = 13, .color = headingColor})
            .at(0, -124);
        if (options_.showStatus)
            drawStatusPage();
        else
            drawProfilePage();
    }

    void drawProfilePage() const {
        if (isChara_) newParagraph(page_, info_["serif"].text(), 10, {pageLeft, -106}, pageWidth);
        // Only characters have the spoken line above the rule, so a booster's rule and text move
        // up by 15.
        const double lineY = isChara_ ? -72 : -87;
        setImage(page_, "image/ui/profile_line.png").at(0, lineY);
        newParagraph(page_, info_["info"].text(), 9, {pageLeft, lineY + 7}, pageWidth);
    }

    void drawStatusPage() const {
        newText(page_, options_.attentionText, {.size = 8, .color = shortColor}).at(0, -107).fitWidth(pageWidth);
        addLevel(page_, -94);
        addColumn(page_, StatusGroup::Unit, unit_["status"], {pageLeft, -78});
        addColumn(page_, StatusGroup::Resistance, unit_["element_resist"], {secondColumn, -78});
        std::vector<Record> skills = unit_["active_skill_data"].valuesByKey();
        std::ranges::copy(unit_["passive_skill_data"].valuesByKey(), std::back_inserter(skills));
        addSkills(page_, skills, 48);
    }

    void addLevel(Group page, double y) const { newLabel(page, "Lv:" + unit_["level"].text("1"), 12, {pageLeft, y}); }

    void addPageToggle(Group area) {
        const Image toggle = setImage(area, "image/ui/Change_Change.png").at(-68, -124);
        Push(toggle, [this, toggle] {
            // Touch stays off for the 100 ms of the turn, so a second press can't start another on
            // top of it. The angle then returns to 0, ready for the same turn again. The page
            // itself changes at once.
            setTouchFlag(toggle, false);
            tween::to(toggle, {.time = 100, .rotation = -180, .onComplete = [toggle] {
                                   setTouchFlag(toggle.rotated(0), true);
                               }});
            options_.showStatus = !options_.showStatus;
            drawPage();
        });
    }

    void addBoosterFigures(Group area) const {
        const Record master = unit_["master"];
        setImage(area, "image/ui/profile_line.png").at(0, -10);
        addLevel(area, 4);
        int index = 0;
        for (const StatusType& kind : getStatusType(StatusGroup::Unit)) {
            if (master[kind.type].absent()) continue;
            // Taken before `index++` moves on: indices 0 and 1 share the row at 22, left and
            // right, and index 2 starts the next at 34. Absent statuses don't count, so they leave
            // no hole.
            const int row = index / 2;
            addValue(area, kind.miniName, master[kind.type],
                     {index++ % 2 ? secondColumn : pageLeft, 22 + rowHeight * row});
        }
        addSkills(area, master["skill"].valuesByKey(), 100, {.levelHide = true});
    }

    void addAffection(Group area) const {
        const Text label = newText(area, "", {.size = 11, .color = white}).at(45, 96);
        const auto showLevel = [label, chara = unit_] { label.setText("親愛Lv" + chara["affection_level"].text()); };
        showLevel();
        makeGeneralButton(area, "image/ui/Btn_S.png", "寵愛").at(45, 120).onPress([this, showLevel] {
            openGiftPopup(root_, unit_, showLevel);
        });
    }

    Group root_;
    bool isChara_;
    Record unit_;
    Record master_;
    Record info_; ///< The placements and the profile's texts.
    CharaImageOptions options_;
    Layout frame_;
    Group page_;
};

} // namespace

void showCharaImage(IconKind kind, const Record& unit, const CharaImageOptions& options) {
    const Group root = newGroup(layers().now_front).at(screen::center);
    // The button handlers hold a plain `this`, so the object must last as long as the root they
    // hang on.
    root.attach<UnitOverlay>(root, kind, unit, options).open();
}

} // namespace torva::team
