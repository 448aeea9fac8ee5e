/*
 * Turns the link of a server entry into one of three results, tried in this order: the news
 * window, a notice that names the level of the gate, or the jump itself. An empty link does
 * nothing.
 */
#include "scenes/home/links.hpp"

#include "core/game_state.hpp"
#include "core/scene_manager.hpp"
#include "core/text_table.hpp"
#include "scenes/common/global_menu/menu_windows.hpp"
#include "scenes/home/rules/server_link.hpp"
#include "toolkit/toast.hpp"

namespace torva::home {

void followServerLink(const Record& entry, const Action& onLeave) {
    const ServerLink target = ServerLink::of(entry);
    if (target.link.empty()) return;
    if (target.opensNews())
        upcalls<MenuWindows>().newsWindow();
    else if (const auto gate = target.gateFor(USER_DATA()))
        makeNotice(getTextData(gate->text, {gate->level}));
    else if (gm().followLink(target.link, target.post) && onLeave)
        onLeave();
}

} // namespace torva::home
