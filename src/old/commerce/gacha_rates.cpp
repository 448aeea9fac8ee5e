/*
 * Shows the rates of a gacha in a window: the share of each genre on top, and under it a scrolling
 * grid of the rewards by genre. One request brings all of it, and the window is drawn only from a
 * reply that holds a map. Pressing a reward opens item details or a unit's popup over the rates,
 * depending on the master data its number is found in. The builder objects last only while they
 * draw, so what stays on screen works from copies of handles and records held by its presses.
 */
#include "old/commerce/gacha_rates.hpp"

#include "core/animation_mode.hpp"
#include "core/game_state.hpp"
#include "core/settings.hpp"
#include "core/vocabulary.hpp"
#include "old/commerce/requests.hpp"
#include "old/commerce/rules/gacha_rules.hpp"
#include "old/common/figures/unit_figure.hpp"
#include "old/common/frame/popup.hpp"
#include "old/common/icon.hpp"
#include "platform/display.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/button.hpp"
#include "toolkit/image.hpp"
#include "toolkit/item_info.hpp"
#include "toolkit/particle.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/text.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>

namespace torva::old::commerce {
namespace {

constexpr Color red = rgb(255, 60, 60);

// With five columns the cells' middles run from -116 to 116, evenly about the window's middle.
constexpr double cellGap = 58;
constexpr int columns = 5;
/// A row of rewards: the icon, its name and its share under it, and a gap before the next row's icons.
constexpr double rewardRowStep = iconSize + 10 + 18;
constexpr double unitPopupSize = 280;
/// The black over the rates behind a reward's own popup.
constexpr double backdropDarkness = 0.3;
/// A figure's scale that draws it at its own size: frames and stills stand at half size and ten times the scale.
constexpr double figureSizePerScale = 10 * 0.5;

// Draws a unit's popup once and is then dropped. The parts are placed relative to the popup's
// middle, so negative values lie to the left and above.
class UnitPopup {
public:
    UnitPopup(int no, const Record& reward) : no_(no), reward_(reward), role_(_getMaster("roles", no)) {}

    // The popup has to exist before the parts are added, as each of them draws into `popup_`.
    // Closing is wired here, for a press on the backdrop and for the back key alike.
    void open() {
        const Size screenSize = screen::size();
        popup_ = makePopupWindow({.position = Point{screenSize.width / 2, screenSize.height / 2},
                                  .width = unitPopupSize,
                                  .height = unitPopupSize,
                                  .closeMode = CloseMode::ByCaller});
        popup_.bg().filled(black.withAlpha(backdropDarkness));
        const Action close = [popup = popup_] { popup.closeWindowFunc(); };
        Push(popup_.bg(), close);
        // The back key closes it as a tap beside it does.
        markBackWay(popup_.bg(), {2, 2}, close);
        addPlate();
        addFigure();
        addLabels();
        addSkillSlots();
    }

private:
    /// The icon, and beside it the name over a row of the unit's marks: its force, its type and its rarity.
    void addPlate() {
        // The quantity comes from the reward, while the marks beside the icon come from the unit's
        // master record.
        newIcon(popup_, Record(no_), {-105, -105}, shownRewardCount(reward_["quantity"]));
        newText(popup_, reward_["name"].text(), {.size = 12, .color = white}).at(10, -120).fitWidth(100);
        constexpr double marksY = -94;
        setImage(popup_, fmt::format("image/ui/card/card_name_force{}.png", role_["force_type"].integer()))
            .sized(22, 22)
            .at(-52, marksY);
        const auto type = getCharaType(role_["type"].integer());
        newText(popup_, type ? type->shortName : "", {.size = 9, .color = white}).at(-28, marksY);
        setImage(popup_, fmt::format("image/ui/card/type{}_icon.png", role_["def_type"].integer()))
            .sized(22, 22)
            .at(-4, marksY);
        setImage(popup_, rarityPicture(role_)).sized(44, 22).at(38, marksY);
    }

    void addFigure() {
        const std::string model = _getMaster("role_resources", no_)["model"].text();
        // A unit without a model gets neither the figure nor the particles behind it.
        if (model.empty()) return;
        const bool animated = animationMode() == AnimationMode::Animated;
        constexpr Point figureAt{90, -12};
        // A glitter of particles behind the figure.
        newParticle(popup_, "image/effect/generic1/param.json", "image/effect/generic1/texture.png")
            .at(figureAt.x, figureAt.y - 20)
            .withScale(0.5);
        // 0.6 of the figure's drawn size, as the enhancement scene shows it, standing on the skill list's heading.
        newUnitFigure(popup_, model, {.scale = animated ? 0.1 : 0.05, .animated = animated})
            .at(figureAt)
            .scaledBy(0.6 * figureSizePerScale);
    }

    // One number picks both the name and its colours: 1 is white with a red outline, 2 is black
    // with a white one, and other values are white with the full outline. A number without a known
    // type leaves the name blank.
    void addLabels() {
        const auto power = getPowerType(role_["power_count"].integer());
        const int faction = role_["power_count"].integer();
        const Color colour = faction == 2 ? black : white;
        const Color outline = faction == 1 ? red : faction == 2 ? white : outlineFull;
        newText(popup_, "勢力", {.size = 10, .color = white}).at(-110, -60);
        newText(popup_, power ? power->name : "", {.size = 11, .color = colour, .outline = outline}).at(-50, -60);
        newText(popup_, "戦車タイプ", {.size = 10, .color = white}).at(-100, -40);
        const auto type = getCharaType(role_["type"].integer());
        newText(popup_, type ? type->name : "", {.size = 11, .color = white}).at(-40, -40);
    }

    void addSkillSlots() {
        newText(popup_, "スキル一覧", {.size = 10, .color = white}).at(-100, -15);
        // Made before the loop, because slot 2 fills it at once when it holds a skill. If slot 2
        // is empty, the area stays blank until another slot is pressed.
        detail_ = newGroup(popup_).at(0, 70);
        for (int slot = 2; slot <= 5; ++slot) {
            // Slots 2 to 5 stand 50 apart, at x = -90, -40, 10 and 60.
            const Group cell = newGroup(popup_).at(-90 + 50.0 * (slot - 2), 15);
            newRect(cell, 40, 40).filled(rgb(40, 40, 60));
            setImage(cell, fmt::format("image/ui/card/card_skill_{}.png", slot == 2 ? 2 : 3)).sized(40, 40);
            const Record skillNo = role_[fmt::format("skill{}_no", slot)];
            // An empty slot keeps its frame, dimmed, and gets no press.
            if (skillNo.absent() || skillNo.is(0)) {
                cell.setAlpha(0.4);
                continue;
            }
            const Record skill = _getMaster("skills", skillNo);
            setImage(cell, fmt::format("image/document/icon/skill/{}.png", skill["icon"].text())).sized(30, 30);
            // The popup outlives this builder: its presses hold what they show, never the builder.
            Push(cell, [detail = detail_, role = role_, slot, skill] { showSkill(detail, role, slot, skill); });
            if (slot == 2) showSkill(detail_, role_, slot, skill);
        }
    }

    // Static, so that a press can call it after the builder has gone. It clears the area first, so
    // one skill replaces another instead of being drawn over it.
    static void showSkill(Group detail, const Record& role, int slot, const Record& skill) {
        detail.removeChildren();
        setImage(detail, fmt::format("image/ui/card/card_skill_{}.png", slot == 2 ? 2 : 3)).sized(30, 30).at(-110, -20);
        setImage(detail, fmt::format("image/document/icon/skill/{}.png", skill["icon"].text()))
            .sized(24, 24)
            .at(-110, -20);
        newText(detail, skill["name"].text("-"), {.size = 11, .color = white}).at(0, -26).fitWidth(200);
        newText(detail, skill["info"].text(), {.size = 9, .color = white, .width = 220}).at(0, 0).fitWidth(220);
        // The strip saying that the skill comes with remodelling is drawn only for slots that the
        // rules report as needing it.
        if (skillNeedsRemodel(slot, role)) {
            newRect(detail, 240, 16).at(0, 28).filled(rgb(120, 30, 30));
            newText(detail, "改造を進めることで獲得することができます", {.size = 9, .color = white}).at(0, 28);
        }
    }

    int no_;
    Record reward_;
    Record role_;
    Popup popup_;
    Group detail_;
};

// The notice gives the full name, which the grid cuts to fit its cell. A number found among the
// items opens the item details; any other is treated as a unit.
void showReward(const Record& reward) {
    const int no = reward["no"].integer();
    makeNotice(reward["name"].text());
    if (_getMaster("items", no).present()) {
        itemInfo({}, Record(no), {.position = screen::middle(), .showInitStatus = true})
            .bg()
            .filled(black.withAlpha(backdropDarkness));
        return;
    }
    UnitPopup(no, reward).open();
}

// Used once to draw the window. The shares must be laid out before the rewards, since their number
// decides where the scrolling part begins.
class RatesWindow {
public:
    explicit RatesWindow(const Record& reply) : reply_(reply) {}

    void open() {
        const Size screenSize = screen::size();
        width_ = screenSize.width - 25;
        height_ = screenSize.height - 60;
        popup_ = makePopupWindow(
            {.position = screen::middle(), .width = width_, .height = height_, .closeMode = CloseMode::ByCaller});
        Push(popup_.bg(), [popup = popup_] { popup.closeWindowFunc(); });
        newRect(popup_, 120, 22).at(0, -height_ / 2).filled(rgb(60, 40, 20));
        newText(popup_, "提供割合", {.size = 13, .color = white}).at(0, -height_ / 2);
        // The back key closes as this button does.
        markBackWay(makeGeneralButton(popup_, "image/ui/button/button_r_l.png", "とじる", {.size = 11})
                        .at(0, height_ / 2)
                        .onPress([popup = popup_] { popup.closeWindowFunc(); }));
        const double top = addShares();
        addRewards(top);
    }

private:
    // Returns the y at which the reward list may start. In a window 500 high with three shares, y
    // goes from -226 to -208, then to -166 after the rows and -160 after the gap, and -148 is
    // returned.
    double addShares() {
        double y = -height_ / 2 + 24;
        newText(popup_, "ジャンルごとの提供割合", {.size = 12, .color = rgb(255, 220, 80)}).at(0, y);
        y += 18;
        for (const Record& share : reply_["provide"].values()) {
            newText(popup_, share["name"].text(), {.size = 11, .color = white})
                .anchored(anchor::left)
                .at(-width_ / 2 + 20, y)
                .fitWidth(110);
            newText(popup_, share["par"].text(), {.size = 11, .color = white})
                .anchored(anchor::right)
                .at(width_ / 2 - 20, y)
                .fitWidth(110);
            y += 14;
        }
        y += 6;
        newText(popup_, "提供アイテム一覧と提供割合", {.size = 12, .color = rgb(255, 220, 80)}).at(0, y);
        return y + 12;
    }

    // Lays the rows out from y = 0 in a group of their own, which is moved to `top` at the end as
    // one piece.
    void addRewards(double top) {
        const Group rows = newGroup(popup_);
        double y = 0;
        for (const Record& genre : listedGenres(reply_["contents"])) {
            newRect(rows, width_ - 30, 18).at(0, y + 9).filled(rgb(80, 60, 30));
            newText(rows, genre["name"].text(), {.size = 11, .color = white}).at(0, y + 9);
            y += 24;
            int column = 0;
            for (const Record& reward : genre["items"].values()) {
                const double x = -cellGap * 2 + cellGap * column;
                // `y` is the row's upper edge, while a cell is placed by its icon's middle, hence
                // the half icon.
                const Group cell = newGroup(rows).at(x, y + iconSize / 2);
                newIcon(cell, reward["no"], {0, 0}, shownRewardCount(reward["quantity"]));
                newText(cell, cutRewardName(reward["name"].text()), {.size = 8, .color = white}).at(0, 30);
                if (const std::string par = reward["par"].text(); !par.empty())
                    newText(cell, par, {.size = 8, .color = rgb(255, 220, 80)})
                        .anchored(anchor::right)
                        .at(iconSize / 2, 41);
                // The press keeps its own copy of the reward, as it runs long after this loop.
                Push(cell, [reward] { showReward(reward); });
                if (++column == columns) {
                    column = 0;
                    y += rewardRowStep;
                }
            }
            // Closes a row that was begun but not filled. Seven rewards take one step inside the
            // loop and one here; ten take both inside, and a step here would leave an empty row.
            if (column != 0) y += rewardRowStep;
        }
        for (const char* line : {"・本ガチャからは重複するアイテム等が出現する可能性があります",
                                 "・明記されている提供割合は、小数点第3位を四捨五入しているため",
                                 "　合計値が100%にならない場合があります"}) {
            newText(rows, line, {.size = 8, .color = white}).anchored(anchor::left).at(-width_ / 2 + 14, y + 6);
            y += 13;
        }
        // An invisible block from y to y + 20 that carries the content a little past the last line
        // of the notes.
        newRect(rows, 10, 20).at(0, y + 10).withAlpha(0);
        const Group host = newGroup(popup_);
        // Ends the list 30 above the window's lower edge, clear of the middle of the close button:
        // with a height of 500 and a top of -148 it is 250 - 30 + 148 = 368.
        const double height = height_ / 2 - 30 - top;
        sc::set({.group = rows,
                 .maskGroup = host,
                 .controlRect = {0, top, width_ - 10, height},
                 .scroll = scrollbar::normal});
        rows.setY(top);
    }

    Record reply_;
    Popup popup_;
    double width_ = 0;
    double height_ = 0;
};

} // namespace

// A reply whose data is not a map opens no window and gives no message here. The window object is
// a temporary, so nothing it leaves behind may refer to it.
void openGachaRates(Owner owner, int gachaNo) {
    send(owner, gachaRates(gachaNo), [](const Reply& reply) {
        if (!reply.data().isMap()) return;
        RatesWindow(reply.data()).open();
    });
}

} // namespace torva::old::commerce
