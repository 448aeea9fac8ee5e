/*
 * Shows one stage of the raid event, with a boss tab and a reward tab that take turns in one body,
 * and a list of stages laid over the screen. The view belongs to a root group in the host, while
 * its panel hangs in the visit's detailGroup and its boss picture in mainGroup. Choosing another
 * stage does not alter the view but makes a new one from the chosen record. The help popup stands
 * apart from the view and switches texts with tabs of its own.
 */
#include "scenes/quest/hub/raid_event_view.hpp"

#include "core/layers.hpp"
#include "core/settings.hpp"
#include "core/text_table.hpp"
#include "platform/tween.hpp"
#include "scenes/quest/hub/detail_sheet.hpp"
#include "scenes/quest/hub/page_frame.hpp"
#include "scenes/quest/hub/sortie.hpp"
#include "scenes/quest/hub/stage_lists.hpp"
#include "scenes/quest/stagecraft.hpp"
#include "toolkit/gauge.hpp"
#include "toolkit/label.hpp"
#include "toolkit/layout.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/popup.hpp"
#include "toolkit/press.hpp"

#include <fmt/format.h>

namespace torva::quest {
namespace {

constexpr double panelX = -12;
constexpr double bossX = 260;

void addBossPlate(Group body, const Record& boss) {
    const Text name =
        newText(body, boss["name"].text(), {.size = 12, .outline = outlineFull}).at(bossX, -130).fitWidth(150);
    // Half the name's width plus 13 puts an icon just beyond each end: a width of 100 gives 63, so
    // the icons stand at x 197 and 323.
    const double iconOffset = name.getWidth() / 2 + 13;
    setImage(body, fmt::format("image/ui/icon_type_{}.png", boss["element"].text()))
        .sized(20, 20)
        .at(bossX - iconOffset, -130);
    setImage(body, fmt::format("image/document/icon/frame/attack_type{}.png", boss["atk_type"].text()))
        .sized(20, 20)
        .at(bossX + iconOffset, -130);

    const Group gauge = newGroup(body).at(bossX, -110);
    setImage(gauge, "image/ui/Guild_GvG_gage_base.png").scaledBy(1.2, 1);
    // The red picture is scaled like its base, so that the two cover each other before the wipe
    // cuts the red down to the share of hp left.
    makeWipeGauge(setImage(gauge, "image/ui/Guild_GvG_gage_red.png").scaledBy(1.2, 1),
                  gaugeShare(boss["hp"].number(), boss["max_hp"].number()));
    const TextStyle figures{.size = 8, .outline = outlineFull};
    // The figures are anchored towards the slash, so longer numbers grow away from it and not
    // across it.
    newText(gauge, boss["hp"].text(), figures).anchored(anchor::right).at(-4, 0);
    newText(gauge, "/", figures);
    newText(gauge, boss["max_hp"].text(), figures).anchored(anchor::left).at(4, 0);
}

class RaidEventView {
public:
    // Only stores its arguments; show() builds the view and must follow.
    RaidEventView(QuestVisit& visit, Group root, Record shown, Record stages)
        : visit_(visit), root_(root), shown_(std::move(shown)), stages_(std::move(stages)) {}

    void show() {
        // Moves the page's own detailGroup instead of making another. The place is absolute, so a
        // further view on the same page does not shift it again.
        const Group panel = visit_.detailGroup.at(screen::centerX - 86, screen::centerY);
        // The layout's own start button is hidden, since the boss tab brings one that goes away
        // with the tab.
        loadPrefabData(panel, "stageInfo", {.textObj = {{"questStart", {getTextData(text::prepare)}}}})["questStart"]
            .setVisible(false);
        body_ = newGroup(panel);
        // The tabs hang beside the body, not in it, and so outlast the emptying at each turn.
        bossTab_ = newTab(-131.5, text::details).onPress([this] { showBossTab(); });
        rewardTab_ = newTab(-92.5, text::rewards).onPress([this] { showRewardTab(); });
        arrow_ = setImage(panel, "image/ui/gacha_arrow.png").at(bossTab_.x() + 25, 0).scaledBy(-0.6, 0.6);
        // The arrow sways along x only, which leaves its y free for turnTo to set.
        repeatMotionB(arrow_, 3000, {.x = arrow_.x() + 3});
        // Added once here and not with the boss tab, so the boss stays in sight on both tabs.
        addBossImage();
        showBossTab();
    }

private:
    [[nodiscard]] Button newTab(double y, int label) const {
        return makeGeneralButton(visit_.detailGroup, "image/ui/Adventure_Quest_base_tab.png", getTextData(label),
                                 {.size = 10})
            .at(-174.5, y);
    }

    /// Gives the emptied body.
    Group turnTo(Button chosen) const {
        // The chosen tab is shown in full with its touch flag off, and the other is dimmed with
        // its flag on, so a turn is offered only to the tab that is not open.
        for (const Button tab : {bossTab_, rewardTab_}) {
            tab.setAlpha(tab == chosen ? 1 : 0.8);
            setTouchFlag(tab, tab != chosen);
        }
        arrow_.setY(chosen.y());
        body_.removeChildren();
        return newFadingGroup(body_);
    }

    void addBossImage() const {
        const Record boss = shown_["monster_master"];
        const Image image =
            addBoss(visit_.mainGroup, boss["image_no"].text() + "_" + boss["element"].text(), shown_["info_pos"]);
        // The picture hangs in mainGroup, outside the root, and would stay behind when the root
        // goes; this ties its removal to the root's.
        root_.onRemove([image] { image.remove(); });
    }

    void showBossTab() {
        const Group body = turnTo(bossTab_);
        newText(body, shown_["name"].text(), {.size = 15, .color = white}).at(panelX, -130).fitWidth(220);
        addBossPlate(body, shown_["monster_master"]);

        const Group description = newListContent(body, {panelX, -114});
        newParagraph(description, shown_["info"].text(), 10, {-95, 0}, 190);
        makeScrollable(description, {200, 75});
        newLabel(body, getTextData(text::firstRewards), 10, {panelX - 95, -24});
        // Four columns at a step of 50 fill the view's width of 200.
        addScrollingPrizes(body, itemsAndBoosters(shown_["drop"]), {panelX, -12}, {200, 100}, 4);

        makeGeneralButton(body, "image/ui/Setting_BTN.png", getTextData(text::prepare)).at(-10, 123).onPress([this] {
            prepareSortie(visit_, {"EVENT_RAID", shown_["stage_no"]});
        });
        makeGeneralButton(body, "image/ui/Player_skil_change.png", "ステージ変更",
                          {.size = 8, .outline = fontColorOMFM})
            .at(100, 123)
            .onPress([this] { openStageList(); });
    }

    void openStageList() {
        // The overlay lies in a layer outside the root, so nothing in the view takes it down. Its
        // own handlers do: the choice of a stage and the back button.
        const Group overlay = newGroup(layers().now_front);
        touchOff(newShade(overlay, 0.8));
        const Group book = newGroup(overlay).at(screen::center);
        setImage(book, "image/ui/book_main.png").scaledBy(0.8);
        setImage(book, "image/ui/raid_select_bg1.png").at(-110, -10).scaledBy(0.8);
        const Group rows = newListContent(book, {110, -125});
        addStageButtons(rows, stages_, {"image/ui/story_btn.png", fontColorOMFM}, [this, overlay](Record stage) {
            overlay.remove();
            // The reward tab reads new_stage from the shown record. Without this copy a chosen
            // stage that lacks the field would fall back to 1, and no earlier stage would be
            // greyed.
            stage.set("new_stage", shown_["new_stage"]);
            makeRaidEventView(visit_, root_.parent(), stage, stages_);
        });
        makeScrollable(rows, {200, 250});
        tween::from(book, {.time = 200, .xScale = 0.1, .yScale = 0.5, .easing = Easing::OutQuart});
        Push(setImage(overlay, "image/ui/SideUI_Back.png").at(screen::width - 28, screen::height - 22).named("back"),
             [overlay] { overlay.remove(); });
    }

    void showRewardTab() const {
        const Group body = turnTo(rewardTab_);
        newText(body, getTextData(text::rewards), {.size = 12, .color = white}).at(panelX, -130);
        RewardBlocks blocks(body, {panelX, -115}, {250, 250});
        // Used as a position in the list, counted from 1, and not compared with a stage's number.
        const int current = shown_["new_stage"].integer(1);
        int position = 0;
        for (const Record& stage : stages_.valuesByKey()) {
            const Prizes prizes = itemsAndBoosters(stage["drop"]);
            // The position moves on here, before add() compares it below. With current at 3,
            // positions 1 and 2 are greyed and stamped, and position 3 is passed as the current
            // one.
            const PrizeGrid grid{.columns = 4, .fromRight = true, .greyed = ++position < current};
            const Group block = blocks.add(prizes, grid, position == current);
            // One row of prizes needs 60 and each further row 50 more: six prizes in four columns
            // make two rows, so 110. It goes to the back because the block already holds its
            // icons.
            newRect(block, 242, 60 + prizeStep * (grid.rowsFor(prizes) - 1))
                .anchored(anchor::top)
                .at(0, 18)
                .filled(black)
                .withAlpha(0.5)
                .toBack();
            setImage(block, "image/ui/Team_line.png").rotated(90).scaledBy(1.5, 1.8);
            newLabel(block, stage["name"].text(), 12, {-115, 10}).fitWidth(230);
            if (grid.greyed)
                setImage(block, "image/ui/Dispatch_stamp1.png").anchored(anchor::left).at(-120, 35).scaledBy(0.5);
        }
        blocks.finish();
    }

    QuestVisit& visit_;
    Group root_;
    Record shown_;
    Record stages_;
    Group body_;
    Button bossTab_;
    Button rewardTab_;
    Image arrow_;
};

} // namespace

void makeRaidEventView(QuestVisit& visit, Group host, const Record& shown, const Record& stages) {
    // Both groups are emptied, because a view is spread over them: its panel and tabs are in
    // detailGroup and its root is in the host.
    visit.detailGroup.removeChildren();
    host.removeChildren();
    const Group root = newGroup(host);
    root.attach<RaidEventView>(visit, root, shown, stages).show();
}

void showRaidEventHelp(const Record& tabs) {
    const Popup popup = makePopupWindow(
        {.position = screen::center + Point{0, 15}, .width = 500, .height = 270, .closeMode = CloseMode::CornerButton});
    const Text body = newParagraph(popup, "", 8, {-230, -118}, 460);
    const Group row = newGroup(popup);
    // Holds copies of the row and the text, since the presses come after this function has
    // returned. All tabs are greyed first and the chosen one is then restored, so no record of the
    // last choice is needed.
    const auto choose = [row, body](Button chosen, const std::string& words) {
        for (const Node tab : row.children())
            Button(tab.id()).changeEffect();
        chosen.resetEffect();
        body.setText(words);
    };
    for (const Record& entry : tabs.valuesByKey()) {
        // The count is read before the new tab joins the row, so the first three tabs stand at x
        // -185, -70 and 45.
        const double x = -185 + 115.0 * row.childCount();
        const Button tab = makeGeneralButton(row, "image/ui/userinfo_base05.png", entry["name"].text(),
                                             {.size = 8, .yScale = -artScale});
        tab.at(x, -145).onPress([choose, tab, entry] { choose(tab, entry["text"].text()); }).text().fitWidth(80);
    }
    // Runs the first tab's own press handler, which sets the text and the greying as a press
    // would. Without entries there is no first tab, and the text stays empty.
    if (row.childCount() > 0) pushFunc(row.children().front())();
}

} // namespace torva::quest
