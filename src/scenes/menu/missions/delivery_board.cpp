/*
 * Runs the delivery board: it lists the requests of a reply, opens the details of a pressed one,
 * and declines it or leads to the choice of equipment to hand in. The board never updates its rows
 * in place; after a decline or a delivery, missionMenu() opens a fresh one. The menu bar follows
 * along: the board's own bar gives way to the list's, and comes back when the list is closed.
 */
#include "scenes/menu/missions/delivery_board.hpp"

#include "core/game_state.hpp"
#include "core/scene_manager.hpp"
#include "core/units.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/common/guide/story.hpp"
#include "scenes/common/units/select_menu/select_menu.hpp"
#include "scenes/menu/missions/delivery_views.hpp"
#include "scenes/menu/missions/mission_menu.hpp"
#include "scenes/menu/requests.hpp"
#include "scenes/menu/window_parts.hpp"
#include "toolkit/label.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>

namespace torva::menu {
namespace {

constexpr Point boardCenter{-96, 0};

void fileHandIn(const Reply& reply) {
    // The equipment handed in is hidden from the player's own data; an id that is not found there
    // is skipped.
    for (const Record& eid : reply["use_equip"].values())
        if (const Record equip = USER_DATA()["equips"][eid.text()]; equip.present()) hideUnit(equip, Hidden::Delivered);
    for (const char* field : {"new_items", "getCharas", "getFairys", "equipstatus"})
        fileGranted(reply[field]);
}

class DeliveryBoard {
public:
    DeliveryBoard(FullScreenWindow window, MissionKind kind, bool eventHide)
        : window_(window), kind_(kind), eventHide_(eventHide) {}

    void open(const Record& reply) {
        // The normal board's reply carries the event data too, which tells whether the event tab
        // can be pressed.
        addTabs(reply["event_data"].present());
        addFrame(reply["event_data"]);
        const auto requests = isEvent() ? readEventDeliveryBoard(reply) : readDeliveryBoard(reply);
        newRowList(window_, {.area = Bounds::around(boardCenter + Point{-3, 6}, {280, 270}), .pitch = deliveryRowPitch},
                   requests, [this](Group row, const DeliveryRequest& request) {
                       drawDeliveryRow(row, request);
                       // Closed requests are drawn but take no press.
                       if (request.open) Push(row, [this, row, request] { showDetails(row, request); });
                   });
        putUpBar();
    }

private:
    [[nodiscard]] bool isEvent() const { return kind_ == MissionKind::DeliveryEvent; }

    // Also called when the equipment list closes, to put this bar back in place of the list's.
    void putUpBar() {
        makeGlobalMenu(
            isEvent() ? "town" : "map",
            {.topHide = true, .sideHide = true, .pileUp = true, .backFunc = Owner(window_).bind([this] { leave(); })});
    }

    void leave() const {
        // The window goes first, because its removal hook deletes the piled menu; the quest bar is
        // put up after that.
        window_.remove();
        if (eventHide_)
            makeGlobalMenu("quest",
                           {.topHide = true, .sideHide = true, .backFunc = [] { gm().setView("mode_quest"); }});
    }

    void addTabs(bool eventRuns) const {
        const Image normal = setImage(window_, "image/ui/delivery_normal.png").at(-264, -100).shown(!eventHide_);
        const Image event = setImage(window_, "image/ui/delivery_event.png").at(-264, -44);
        if (!eventRuns) event.changeEffect();
        // The tab of the other board is faded and leads there. With no event running, the event
        // tab has the changed look and no press.
        if (isEvent())
            Push(normal.withAlpha(0.6), [] { missionMenu(MissionKind::Delivery); });
        else if (eventRuns)
            Push(event.withAlpha(0.6), [] { missionMenu(MissionKind::DeliveryEvent); });
    }

    void addFrame(const Record& event) const {
        if (!isEvent()) return void(setImage(window_, "image/ui/delivery_base3.png").at(boardCenter));
        if (event.absent()) return;
        setImage(window_, fmt::format("image/document/event/delivery/{}.png", event["delivery_img"].text()))
            .at(boardCenter);
        newText(window_, event["after_time_text"].text(), {.size = 9, .outline = outlineFull})
            .at(boardCenter.x, 150)
            .fitWidth(290);
    }

    void showDetails(Group row, const DeliveryRequest& request) {
        // Only one request is marked and detailed at a time. On the first press both handles are
        // still empty.
        details_.remove();
        marker_.remove();
        // A child of the row, so the marker moves with it when the list scrolls.
        marker_ = setImage(row, "image/ui/delivery_title_frame.png");
        details_ = newDeliveryDetails(
            window_, request,
            {.decline = [this, request] { decline(request); }, .handIn = [this, request] { openHandIn(request); }});
    }

    void decline(const DeliveryRequest& request) const {
        // Returns to the normal board without asking for the kind, since event details have no
        // decline button.
        declineDelivery(window_, request.key, onSuccess([](const Reply&) { missionMenu(MissionKind::Delivery); }));
    }

    void openHandIn(const DeliveryRequest& request) {
        const DeliveryOptions delivery{.deliveryData = request.deliveryData,
                                       .rewardKey = request.key,
                                       .eventData = isEvent(),
                                       .deliveryFunc = [this](const Reply& reply) { handedIn(reply); }};
        // The list opens while this lambda is being built, and what it returns is the function
        // that closes it. So the list is up before its bar, and going back closes it before the
        // board's bar returns.
        const auto back = [this, closeList = makeSelectMenu(window_, SelectList::Equip, {.delivery = delivery})] {
            closeList();
            putUpBar();
        };
        makeGlobalMenu("town", {.sideHide = true, .pileUp = true, .backFunc = Owner(window_).bind(back)});
    }

    void handedIn(const Reply& reply) const {
        // Filed before the reload, so the next board counts what the player owns without the
        // equipment just given away.
        fileHandIn(reply);
        // Copies the two values instead of the board, which may be gone when the reload runs.
        const auto reload = [kind = kind_, eventHide = eventHide_] {
            missionMenu(kind, {.eventHide = eventHide, .onShown = [] { makeNotice("納品しました"); }});
        };
        // An event delivery may bring a scenario, which then reloads the board itself through the
        // callback. When none is played, or on the normal board, the reload happens here.
        if (!isEvent() || !makeScenario(window_, reply["scenario"], reload)) reload();
    }

    FullScreenWindow window_;
    MissionKind kind_;
    bool eventHide_;
    Group details_;
    Image marker_;
};

} // namespace

Group openDeliveryBoard(MissionKind kind, const Record& reply, bool eventHide) {
    FullScreenWindowOptions options{.fadeIn = 500, .backButton = false};
    if (kind == MissionKind::DeliveryEvent) options.dim = 0.8;
    const FullScreenWindow window = openSceneWindow(options);
    // Bound to the visit, so that a board going away with its scene leaves the next scene's menu
    // alone.
    window.onRemove(gm().visit().bind([] { makeGlobalMenu(MenuMode::PileDel); }));
    window.attach<DeliveryBoard>(window, kind, eventHide).open(reply);
    return window;
}

} // namespace torva::menu
