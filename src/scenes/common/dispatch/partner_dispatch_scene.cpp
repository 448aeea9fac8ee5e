/*
 * Shows the missions as a scrolling list, opens the team view of one and collects the rewards of a
 * finished one. init fetches the missions and initView draws them; a row's button then leads to
 * collect or, by way of a formation request, to openTeamView. The list is never patched in place:
 * a start, a cancel, the way back and the end of the reward presentation all go through
 * reloadScene. The countdowns reload too, until reloadFlag_ is cleared by a team view or a
 * collect.
 */
#include "scenes/common/dispatch/partner_dispatch_scene.hpp"

#include "core/first_visit.hpp"
#include "core/game_state.hpp"
#include "core/layers.hpp"
#include "core/request.hpp"
#include "core/scene_manager.hpp"
#include "platform/device.hpp"
#include "platform/keyboard.hpp"
#include "platform/scroll_widget.hpp"
#include "scenes/common/dispatch/formation_editor.hpp"
#include "scenes/common/dispatch/partner_requests.hpp"
#include "scenes/common/dispatch/partner_views.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/common/windows/second_ticker.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/button.hpp"
#include "toolkit/countdown.hpp"
#include "toolkit/label.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/toast.hpp"
#include "toolkit/window.hpp"

namespace torva {
namespace {

constexpr Color gold = rgb(255, 220, 90);

// Holds nothing of the scene, so it can be handed on as a plain callback to the back button and
// the reward presentation.
void reloadScene() {
    gm().setViewWhenFree(gm().nowViewName());
}

// A countdown that has passed its end, say at -3, is shown as zero.
std::string remaining(double seconds) {
    return "残り " + makeCountDownC(std::max(seconds, 0.0));
}

void addRewards(Group strip, const Record& rewards, bool extra, const DispatchListLayout& layout) {
    for (const Record& reward : rewards.valuesByKey()) {
        const Record item = _getMaster("items", reward[1]);
        // An item without a master row is skipped before its place is worked out, so it leaves no
        // gap.
        if (item.absent()) continue;
        // The place follows from the icons already in the strip, so a second call carries on where
        // the first ended. With a pitch of 47 they stand at 25, 72, 119. Nothing but reward icons
        // may be added to the strip.
        const double x = 25 + layout.rewardPitch * static_cast<double>(strip.childCount());
        // An item whose row names no icon of its own is drawn by its number, as its popup draws it.
        const Record picture = item["icon"].present() ? item["icon"] : reward[1];
        const Group icon =
            newDispatchRewardIcon(strip, reward[1], layout.rewardPicture ? layout.rewardPicture(picture) : picture,
                                  reward[2].number())
                .at(x, 25);
        if (layout.rewardScale != 1) icon.scaledBy(layout.rewardScale);
        if (!extra) continue;
        // The sign and its caption belong to the icon, not to the strip, whose child count they
        // would otherwise disturb.
        setImage(icon, "image/ui/common/reward_sign_blue.png").at(-17, -17);
        newText(icon, "エクストラ", {.size = 8, .color = gold}).at(0, 29);
    }
}

} // namespace

void PartnerDispatchScene::init(const Record&) {
    requestPartnerMissions(*this, [this](const Reply& reply) {
        // A refusal is told but does not stop the drawing, so the frame and its way back are there
        // in that case too.
        if (reply.refused()) makeNoticeWindow(reply.errorText());
        missions_ = DispatchMissions(reply["common_delegation_info"]);
        initView();
    });
}

void PartnerDispatchScene::showFirstVisitHelp() {
    if (!firstVisitHelpDue("dispatch")) return;
    const Group help = newGroup(layers().now_front).at(screen::middle());
    // The rectangle keeps taps from reaching the list under the help.
    touchOff(newRect(help, screen::size().width, screen::size().height).filled(black.withAlpha(0.5)));
    // The picture is laid out for the wide screen; on a narrower one it shrinks to show whole.
    const Image picture = setImage(help, "image/ui/tutorial/tutorialImage13.png");
    // Leaves 5 on either side: on a screen 800 wide the room is 790, and a picture 1000 wide is
    // scaled by 0.79.
    const double room = screen::size().width - 10;
    if (picture.getWidth() > room) picture.scaledBy(room / picture.getWidth());
    frontRect([help] {
        markFirstVisitHelpSeen("dispatch");
        help.remove();
    });
}

void PartnerDispatchScene::onRequestDropped() {
    // If the request is dropped before a list stood, an empty one is drawn, which gives the player
    // the frame's way back. Later drops leave the screen as it is.
    if (!listed_) initView();
}

void PartnerDispatchScene::final() {
    keyboard::release();
    device::setIdleTimer(true);
    // This button lies in the front layer and not under the root, so it has to be removed by hand.
    teamViewBack_.remove();
    makeGlobalMenu(MenuMode::Del);
}

void PartnerDispatchScene::initView() {
    listed_ = true;
    // The order in which the groups are made is their order in depth: background, list, then the
    // front part of the frame.
    const Group background = newGroup(root());
    const Group host = newGroup(root());
    drawListFrame(background, newGroup(root()));

    const Group rows = newGroup(host);
    // The index is raised before it is passed, so the first row gets 1, which missions_.at and the
    // requests expect.
    for (int index = 0; const DispatchMission& mission : missions_.inOrder())
        addRow(rows, mission, ++index);
    if (rows.childCount() == 0) setImage(background, "image/ui/nodata.png").at(screen::middle());
    sc::set({.group = rows,
             .maskGroup = host,
             .controlRect = {layout_.listX, layout_.listTop, layout_.row.width + 30, layout_.listHeight},
             .scroll = scrollbar::normal});
    showFirstVisitHelp();
}

void PartnerDispatchScene::addRow(Group rows, const DispatchMission& mission, int index) {
    const Group row = makeGeneralWindow(rows, {.width = layout_.row.width, .height = layout_.row.height, .style = 2});
    // Half a pitch is taken off because a row is placed by its centre: with the defaults row 1
    // lies at 51 and row 2 at 153.
    row.at(layout_.listX, layout_.listTop + layout_.rowPitch * (index - 0.5));
    const Record data = mission.data();
    newLabel(row, data["name"].text(), 14, layout_.name).fitWidth(145);
    addControl(row, mission, index);

    const Group strip = newScrollWidget(row, {.size = {layout_.stripWidth, 60}, .axis = ScrollAxis::Horizontal})
                            .at(layout_.strip)
                            .content();
    // The extra rewards must go first, as each call appends to what the strip holds.
    addRewards(strip, mission.record["reward_extra"], true, layout_);
    addRewards(strip, mission.record["reward"], false, layout_);

    newLabel(row, data["exp"].text(), 10, rightOf(newLabel(row, "獲得経験値", 10, layout_.exp), 6), gold);
    addCountdown(row, mission);
    newLabel(row, "所要時間：" + makeCountDownC(data["date2"].number()), 10, layout_.duration);
}

void PartnerDispatchScene::addControl(Group row, const DispatchMission& mission, int index) {
    const Point place = layout_.control;
    // A finished mission can only be collected. All others lead to the team view, whether their
    // team is out or still to be formed.
    if (mission.finished()) {
        makeGeneralButton(row, "image/ui/union/81.png", "受け取り").at(place).onPress([this, index] {
            collect(index);
        });
        return;
    }
    const Group button = newGroup(row).at(place);
    const Image face = setImage(button, "image/ui/bag/bag_button.png");
    const Image ring = setImage(button, "image/ui/card/card_teamset_out.png");
    newText(button, mission.dispatched() ? "派遣中" : "編成", {.size = 11, .outline = outlineFull});
    if (mission.dispatched()) {
        face.setFill(rgb(120, 255, 120));
        repeatMotion(ring, 20000, {.rotation = 360});
    }
    // The formation is asked for at each tap, and the list stays up unless the reply is a success.
    Push(button, [this, index] {
        requestPartnerFormation(*this, index,
                                onSuccess([this, index](const Reply& reply) { openTeamView(index, reply); }));
    });
}

void PartnerDispatchScene::addCountdown(Group row, const DispatchMission& mission) const {
    const Text heading = newLabel(row, mission.dispatched() ? "完了まで" : "更新まで", 10, layout_.countdown);
    const Text countdown = newLabel(row, remaining(mission.secondsLeft()), 10, rightOf(heading, 6), gold);
    // A ticker here would fall below zero at its first tick and reload the scene, and the reloaded
    // list would do the same again.
    if (mission.finished()) return;
    // The closure counts down its own copy, since the mission it came from may not last as long as
    // the label.
    everySecond(countdown, [this, countdown, left = mission.secondsLeft()](Timestamp passed) mutable {
        // Takes off the time that has really passed, so a late tick catches up: 10 left and 4
        // passed gives 6.
        left -= static_cast<double>(passed);
        countdown.setText(remaining(left));
        // Several rows can run out together; the check for a switch under way keeps them from each
        // asking for a reload.
        if (left < 0 && reloadFlag_ && !gm().switching()) reloadScene();
    });
}

void PartnerDispatchScene::openTeamView(int index, const Reply& formation) {
    // Cleared first, so that a countdown running out cannot throw the player out of the team view.
    reloadFlag_ = false;
    root().removeChildren();
    // The reload is asked for before the notice is made.
    const auto finish = [](std::string_view notice) {
        reloadScene();
        makeNoticeWindow(notice);
    };
    // The editor is attached to this group and lives as long as it does.
    const Group view = newGroup(root());
    view.attach<FormationEditor>(view, index, missions_.at(index), formation.data(), finish, layout_.formation)
        .teamView();
    const Image back = setBackButton(layers().front_ui, reloadScene).named("backToList");
    if (layout_.back) back.at(*layout_.back);
    teamViewBack_ = back;
}

void PartnerDispatchScene::refreshBalances() {
    makeGlobalMenuUpdate();
}

void PartnerDispatchScene::collect(int index) {
    // Keeps a countdown from reloading the scene in the middle of the reward presentation, which
    // reloads it itself when closed.
    reloadFlag_ = false;
    requestPartnerRewards(*this, index, onSuccess([this](const Reply& reply) {
        refreshBalances();
        rewardResult(root(), reply["new_items"], reply["team"], reloadScene, layout_.resultTop, layout_.rewardPicture);
    }));
}

} // namespace torva
