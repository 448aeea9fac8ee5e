/*
 * Runs the dispatch list over the hub and the team choice for a mission. `dispatchDetail()`
 * requests the list and `showList()` builds it; a press on a row then collects a reward or slides
 * the list away for the team picker and the condition panel. After a collection or a start the
 * list is fetched again, so the view follows the server's state. `moving_` holds back presses
 * during slides and fades, and `waiting_` marks that the hub's menu is still to be restored if no
 * list comes.
 */
#include "scenes/town/hub/dispatch_office.hpp"

#include "core/game_state.hpp"
#include "core/layers.hpp"
#include "core/request.hpp"
#include "core/sound_player.hpp"
#include "core/text_table.hpp"
#include "platform/tween.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/common/rewards/reward_window.hpp"
#include "scenes/town/hub/dispatch_views.hpp"
#include "scenes/town/requests.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/toast.hpp"

namespace torva::town {
namespace {

constexpr int startedText = 6014;
constexpr int teamIsOutText = 6015;
constexpr int noMembersText = 6017;

constexpr double rowPitch = 80;
constexpr double listX = 250;
constexpr double slideTime = 600;
constexpr double listTravel = 1000;
// The panel rests at x 408 and waits 600 further right, at 1008, until a mission is chosen.
constexpr Point panelPlace{408, 140};
constexpr double panelTravel = 600;

} // namespace

void DispatchOffice::dispatchDetail() {
    overlay_.remove();
    makeGlobalMenu(MenuMode::Del);
    waiting_ = true;
    requestDispatchList(root_, [this](const Reply& reply) {
        // A reply without a collection is treated like a refusal: the hub gets its menu back and
        // the error text is shown.
        if (!reply.refused() && reply["common_delegation_info"].isCollection()) return showList(reply);
        stopWaiting();
        makeNoticeWindow(reply.errorText());
    });
}

void DispatchOffice::stopWaiting() {
    // The exchange makes this harmless when repeated, or after the list has arrived: the menu is
    // restored once for each wait.
    if (std::exchange(waiting_, false)) restoreMenu_();
}

void DispatchOffice::showList(const Reply& reply) {
    waiting_ = moving_ = false;
    missions_ = DispatchMissions(reply["common_delegation_info"]);
    showMenu(&DispatchOffice::close);

    // The hub alone is captured: after a collection the reward window stands in front of it.
    overlay_ = newGroup(root_);
    captureNode(overlay_, hub_).at(screen::center).setEffect(effect::gaussianBlur());
    touchOff(newRect(overlay_, screen::width, screen::height).at(screen::center).filled(black.withAlpha(0.4)));
    addRows();
    panel_ = newGroup(overlay_).at(panelPlace + Point{panelTravel, 0});
    tween::from(overlay_, {.time = 400, .alpha = 0.01});
}

void DispatchOffice::addRows() {
    list_ = newGroup(overlay_);
    const Group rows = newGroup(list_);
    int index = 0;
    for (const DispatchMission& mission : missions_.inOrder()) {
        // Missions are counted from 1, and this number is what `missions_.at()` and the requests
        // receive. Row 1 stands at y 80 - 45 = 35 and row 2 at 115, which leaves 10 between rows
        // of height 70.
        ++index;
        newMissionRow(
            rows, mission, [this, index] { choose(index); }, [this, index] { collect(index); })
            .at(listX, rowPitch * index - 45);
    }
    sc::set({.group = rows,
             .maskGroup = list_,
             .controlRect = {listX, 0, missionRowWidth + 10, screen::height},
             .scroll = scrollbar::normal});
}

// The back button's target changes with the view: `close` for the list, `backToList` for the team
// choice. `moving_` is checked at the press, not when the menu is made.
void DispatchOffice::showMenu(void (DispatchOffice::*back)()) {
    makeGlobalMenu("town", {.topHide = true, .sideHide = true, .backFunc = [this, back] {
                                if (!moving_) (this->*back)();
                            }});
}

void DispatchOffice::close() {
    // Stays set after the fade, so the vanishing list takes no more presses; `showList()` clears
    // it at the next opening.
    moving_ = true;
    tween::cancel(overlay_);
    tween::fadeOutAndRemove(overlay_, 600, restoreMenu_);
}

void DispatchOffice::collect(int index) {
    if (moving_) return;
    requestDispatchRewards(root_, index, onSuccess([this](const Reply& reply) {
                               sound().play("sound/document/se/SE_079.mp3");
                               makeRewardWindow(root_, reply["new_items"]);
                               dispatchDetail();
                           }));
}

void DispatchOffice::choose(int index) {
    // Tests and locks in one step, so a second press during the slide does nothing. The lock is
    // released when the panel arrives.
    if (std::exchange(moving_, true)) return;
    slideList(listTravel);
    picker_ = teamSetUp(TeamType::Dispatch, {.changeFunc = [this, index] { conditionUpdate(index); }});
    tween::to(panel_, {.time = slideTime, .x = panelPlace.x, .easing = Easing::InOutQuad, .onComplete = [this] {
                           moving_ = false;
                           showMenu(&DispatchOffice::backToList);
                       }});
}

void DispatchOffice::slideList(double distance, Action onArrival) const {
    tween::by(list_,
              {.time = slideTime, .x = distance, .easing = Easing::InOutQuad, .onComplete = std::move(onArrival)});
}

// Runs when the picker reports a change. It reads the team, works out the bonus and redraws the
// panel, so the shown rate belongs to the current members.
void DispatchOffice::conditionUpdate(int index) {
    std::vector<int> slots;
    std::vector<Record> members;
    for (const Record& slot : picker_.team().valuesByKey()) {
        // An empty place becomes -1 and isn't skipped, so `slots` and `members` keep one entry for
        // each place of the team.
        const int no = slots.emplace_back(slot["no"].integer() > 0 ? slot["no"].integer() : -1);
        members.push_back(_getMaster("chara_master", no));
    }
    const DispatchMission mission = missions_.at(index);
    const DispatchBonus bonus =
        conditionCheck(mission, _getMaster("dispatch_condition_master"), members, charaDispatchTraits);

    panel_.removeChildren();
    stamp_.remove();
    if (missions_.teamIsOut(picker_.selectNo())) showStamp();
    // The button carries copies of the slots and the rate, so the request sends what the panel
    // showed.
    drawConditionPanel(panel_, mission, bonus, [this, index, slots, rate = bonus.rate] { start(index, slots, rate); });
}

/// It covers the members, and leaves the picker's tabs free.
void DispatchOffice::showStamp() {
    // Centred on x 142 with a width of 230, the sheet covers x 27 to 257. It lies in the front
    // layer, outside `overlay_`, so it has to be removed separately.
    stamp_ = newGroup(layers().now_front).at(142, screen::centerY);
    touchOff(newRect(stamp_, 230, 500).filled(black.withAlpha(0.01)));
    setImage(stamp_, "image/ui/Dispatch_stamp2.png").at(-15, -20);
}

// No members or a team that is already out gives a notice; a mission that can't be started is
// passed over silently.
void DispatchOffice::start(int index, const std::vector<int>& slots, double rate) {
    if (moving_) return;
    if (!hasDispatchMembers(slots)) return makeNoticeWindow(getTextData(noMembersText));
    if (missions_.teamIsOut(picker_.selectNo())) return makeNoticeWindow(getTextData(teamIsOutText));
    if (!missions_.at(index).startable()) return;
    requestDispatchStart(root_, index, slots, picker_.selectNo(), rate, onSuccess([this](const Reply&) {
                             // Must come before `dispatchDetail()`, which removes the overlay but
                             // neither the picker nor the stamp.
                             removePicker();
                             dispatchDetail();
                             makeNoticeWindow(getTextData(startedText));
                         }));
}

void DispatchOffice::removePicker() const {
    picker_.remove();
    stamp_.remove();
}

void DispatchOffice::backToList() {
    moving_ = true;
    removePicker();
    tween::by(panel_, {.time = slideTime, .x = panelTravel, .easing = Easing::InOutQuad});
    // Panel and list slide for the same time, so the list's arrival ends both. The panel is
    // emptied only then, and so keeps its content while it leaves.
    slideList(-listTravel, [this] {
        moving_ = false;
        panel_.removeChildren();
        showMenu(&DispatchOffice::close);
    });
}

} // namespace torva::town
