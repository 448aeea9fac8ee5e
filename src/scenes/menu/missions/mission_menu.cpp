/*
 * Requests a mission list and puts up the view for it. missionMenu() sends the request, and
 * showView() goes by the kind that the reply names, not by the one asked for. The window handle in
 * StandingView outlives a single call, so a new view finds the one it must replace.
 */
#include "scenes/menu/missions/mission_menu.hpp"

#include "core/scene_manager.hpp"
#include "platform/runtime.hpp"
#include "scenes/menu/missions/delivery_board.hpp"
#include "scenes/menu/missions/mission_window.hpp"
#include "scenes/menu/requests.hpp"

namespace torva::menu {
namespace {

struct StandingView {
    Group window;
};

void showView(MissionKind kind, const Reply& reply, const MissionMenuOptions& options) {
    Group& window = perRun<StandingView>().window;
    if (kind == MissionKind::Delivery || kind == MissionKind::DeliveryEvent) {
        // A delivery board is rebuilt from scratch, even over another board, whereas the mission
        // tabs reuse a standing MissionWindow.
        window.remove();
        window = openDeliveryBoard(kind, reply.data(), options.eventHide);
        return;
    }
    // The tabs share one blurred capture: a fresh one, after a claim, would be of the result window.
    if (!window.attached<MissionWindow>()) {
        window.remove();
        window = MissionWindow::open(options.badge);
    }
    window.attached<MissionWindow>()->show(kind, reply.data());
}

} // namespace

void missionMenu(MissionKind kind, MissionMenuOptions options) {
    requestMissions(gm().visit(), kind, onSuccess([options = std::move(options)](const Reply& reply) {
                        if (const auto named = missionKindNamed(reply["view_type"].text()))
                            showView(*named, reply, options);
                        if (options.onShown) options.onShown();
                    }));
}

} // namespace torva::menu
