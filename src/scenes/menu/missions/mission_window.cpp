/*
 * Runs the window that holds the mission tabs, from showing a list to claiming its rewards. open()
 * makes the window and show() fills it by replacing body_; the daily and weekly tabs load a master
 * table first. A press on a row goes through press(), either to another scene or to a claim, and a
 * successful claim asks missionMenu() for the list again, which comes back into show(). During the
 * tutorial's lesson a cumulative claim ends in endLesson() instead, which leads on to the town.
 */
#include "scenes/menu/missions/mission_window.hpp"

#include "core/game_state.hpp"
#include "core/layers.hpp"
#include "core/loaders.hpp"
#include "core/scene_manager.hpp"
#include "core/sound_player.hpp"
#include "platform/tween.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/common/global_menu/menu_requests.hpp"
#include "scenes/common/guide/guide_chain.hpp"
#include "scenes/common/guide/tutorial.hpp"
#include "scenes/common/rewards/reward_window.hpp"
#include "scenes/menu/missions/mission_menu.hpp"
#include "scenes/menu/missions/mission_views.hpp"
#include "scenes/menu/requests.hpp"
#include "scenes/menu/window_parts.hpp"
#include "toolkit/button.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>

namespace torva::menu {
namespace {

constexpr TutorialStep missionLesson = TutorialStep::SecondAssignment;
constexpr double fadeInTime = 500;
constexpr Point firstTab{234, -92};
constexpr Point tabPitch{0, 46};
constexpr double listTop = -114;

struct Tab {
    MissionKind kind;
    const char* check;
};

constexpr Tab tabs[] = {{MissionKind::Cumulations, "mission_cumulation_check"},
                        {MissionKind::Daily, "mission_daily_check"},
                        {MissionKind::Weekly, "mission_weekly_check"}};

// The area is given from the screen's centre but firstY from the area's top: -75 + 114 puts the
// first row 39 below that top.
RowListOptions listOf(double height, ScrollBar bar) {
    return {.area = {missionRowX - 204, listTop, missionRowX + 204, listTop + height},
            .pitch = 65,
            .firstY = firstMissionRowY - listTop,
            .bar = bar};
}

void refreshBadge(Node badge) {
    requestBadgeCheck([badge](const Reply& reply) {
        // Something is still left to claim, so both the badge and the stored flag stay.
        if (reply["mission_check"].isSet()) return;
        USER_DATA().set("missionBatch", false);
        badge.setVisible(false);
    });
}

void pointAtFirstRow() {
    const Point row = screen::center + Point{missionRowX, firstMissionRowY};
    // The finger's tip, which reaches 30 across and 32 up from its heel, on the row's 受取 right of its middle; the
    // button stands below the row's middle, and at the hole's height the tip stood on the button's top edge.
    const Point button = row + missionRowButton;
    // With the finger's reach counted in, the tip lands 18 right of the button's centre (30 - 12)
    // and 4 above it (32 - 28).
    makeTutoPointCiecle({.hole = row,
                         .xScale = 7.9,
                         .yScale = 1.2,
                         .mask = "mask_r",
                         .fingerX = button.x - 12,
                         .fingerY = button.y + 28});
}

/// The window may have been opened over any scene, so the lesson brings its own door to put under the hole.
void pointAtTown() {
    const Point place = screen::center + Point{120, 15};
    makeGeneralButton(layers().now_front, "image/ui/mission_town.png").at(place).onPress([] {
        gm().setView("mode_town");
    });
    makeTutoPointCiecle({.hole = place, .xScale = 1.7, .yScale = 4.5, .mask = "mask_r"});
}

void guideToTown() {
    playGuide(gm().visit(), numberedGuideSteps("craft1-2_", 2), pointAtTown);
}

} // namespace

FullScreenWindow MissionWindow::open(Node badge) {
    const FullScreenWindow window = openSceneWindow({.fadeIn = fadeInTime});
    addWindowTitle(window, "ミッション");
    window.attach<MissionWindow>(window, badge);
    return window;
}

void MissionWindow::show(MissionKind kind, const Record& reply) {
    // The first body arrives with the window's own fade; a later one, on a change of tab or after
    // a claim, has to fade in by itself.
    const bool replaces = body_.alive();
    body_.remove();
    body_ = newGroup(window_);
    if (replaces) tween::from(body_, {.time = fadeInTime, .alpha = 0.01});
    // kind_ must be set before addTabs(), which marks that tab and disables it. The new list may
    // claim again.
    kind_ = kind;
    claimAnswered_ = false;

    addTabs(reply);
    if (kind == MissionKind::Cumulations) return showCumulative(reply);
    const std::string table = fmt::format("missions_{}_master", nameOf(kind));
    // If the table does not arrive as a collection, the body keeps its tabs and shows no list.
    loadMasterTables(body_, {table}, [this, reply, table](const Reply& masters) {
        if (masters["db"][table].isCollection()) showPeriodic(readMissionSheet(kind_, reply, masters["db"][table]));
    });
}

void MissionWindow::addTabs(const Record& reply) {
    int number = 0;
    const auto addTab = [&](MissionKind kind) {
        // The position uses the number before its increment, the image the one after: the first
        // tab stands at -92 and shows menu_tab1.png.
        const Group tab = newGroup(body_).at(firstTab + tabPitch * number++).named(nameOf(kind));
        setImage(tab, fmt::format("image/ui/menu_tab{}.png", number));
        if (kind == kind_) setImage(tab, "image/ui/menu_tabmark.png");
        Push(tab, [this, kind] { missionMenu(kind, {.badge = badge_}); });
        // The lesson's hole reaches into the tabs, and no other tab has a way out from under its veil.
        setTouchFlag(tab, kind != kind_ && !atTutorialStep(missionLesson));
        return tab;
    };
    for (const auto& [kind, check] : tabs)
        if (const Group tab = addTab(kind); reply[check].isSet()) setImage(tab, "image/ui/batch1.png").at(36, -15);
    // As the fourth tab it would stand at -92 + 3 * 46 = 46; the extra 14 sets it apart from the
    // mission tabs, at 60.
    if (!tutorialCheck()) addTab(MissionKind::Delivery).moveBy(0, 14);
}

void MissionWindow::showCumulative(const Record& reply) {
    newRowList(body_, listOf(280, {}), readCumulativeRows(reply), [this](Group line, const MissionRow& row) {
        drawCumulativeRow(line, row, [this, row] { press(row); });
    });
    // The list was added after the back button and would otherwise lie over it.
    window_.backButton().toFront();
    if (atTutorialStep(missionLesson)) pointAtFirstRow();
}

void MissionWindow::showPeriodic(const MissionSheet& sheet) {
    newRowList(body_, listOf(215, scrollbar::normal), sheet.rows,
               [this](Group line, const MissionRow& row) { drawPeriodicRow(line, row, [this, row] { press(row); }); });
    drawMissionGauge(newGroup(body_).at(missionRowX - 10, 142), sheet);
    // Reached bonuses need no press: they are claimed as soon as the sheet is drawn.
    for (const BonusStep& step : sheet.steps)
        if (step.reached && !step.received) claimBonus(step);
}

void MissionWindow::press(const MissionRow& row) {
    if (!row.open) {
        // The window goes only if setView() reports success; otherwise the list stays in use.
        if (gm().setView(row.target.scene, row.target.post)) window_.remove();
    } else if (kind_ == MissionKind::Cumulations) {
        claimCumulative(row.mission["no"]);
    } else {
        claimMission(window_, kind_, row.mission["no"], [this](const Reply& reply) {
            if (reply.ok()) showClaimed(reply);
        });
    }
}

void MissionWindow::claimCumulative(const Record& no) {
    // Outside the lesson a failed answer blocks further claims too, until show() fills in the next
    // list.
    if (claimAnswered_) return;
    claimMission(window_, kind_, no, [this](const Reply& reply) {
        const bool inLesson = atTutorialStep(missionLesson);
        // The lesson's veil hides the tabs, so there a failed claim must stay open to another try.
        claimAnswered_ = reply.ok() || !inLesson;
        if (!reply.ok())
            makeNotice(reply.errorText());
        else if (inLesson)
            endLesson(reply);
        else
            showClaimed(reply);
    });
}

void MissionWindow::claimBonus(const BonusStep& step) {
    const char* const notice =
        kind_ == MissionKind::Daily ? "デイリー報酬を受け取りました" : "ウィークリー報酬を受け取りました";
    // The handler takes the notice by value and touches no member, so it does not depend on this
    // window still standing when the answer comes.
    claimMissionBonus(gm().visit(), kind_, step.no, [notice](const Reply& reply) {
        if (!reply.ok()) return;
        sound().play("sound/card/break3.wav");
        makeGlobalMenuUpdate();
        makeNotice(notice);
    });
}

void MissionWindow::showClaimed(const Reply& reply) {
    makeRewardWindow(gm().visit(), reply["new_items"]);
    makeGlobalMenuUpdate();
    refreshBadge(badge_);
    // Brings the same tab back with the claim counted in, and by way of show() clears
    // claimAnswered_.
    missionMenu(kind_, {.badge = badge_});
}

/// The navigator waits for the result window, whose button its pointer would veil.
void MissionWindow::endLesson(const Reply& reply) {
    removeTutoPointer();
    // The handler holds its own copy of the window handle: this object belongs to the window and
    // must not be relied on while the window is being removed.
    completeTutorialStep(missionLesson, window_, [window = window_] { window.remove(); });
    makeRewardWindow(gm().visit(), reply["new_items"], guideToTown);
    makeGlobalMenuUpdate();
}

} // namespace torva::menu
