/*
 * Fills the function slots through which other features open this one's windows, so that callers
 * need only the slot types and not these headers. It has to run before a slot is first used.
 */
#include "scenes/menu/install.hpp"

#include "core/system_upcalls.hpp"
#include "scenes/common/account_windows.hpp"
#include "scenes/common/global_menu/menu_windows.hpp"
#include "scenes/menu/first_run_window.hpp"
#include "scenes/menu/idle_reward.hpp"
#include "scenes/menu/missions/mission_menu.hpp"
#include "scenes/menu/news_window.hpp"
#include "scenes/menu/other_menu/other_menu.hpp"
#include "scenes/menu/present_box.hpp"
#include "scenes/menu/transfer_windows.hpp"

namespace torva::menu {

void install() {
    MenuWindows& windows = upcalls<MenuWindows>();
    windows.missionMenu = [](std::string_view tab, Node badge) {
        // A tab name that matches no mission kind opens nothing.
        if (const auto kind = missionKindNamed(tab)) missionMenu(*kind, {.badge = badge});
    };
    windows.presentWindow = presentWindow;
    windows.menuWindow = menuWindow;
    windows.newsWindow = newsWindow;

    upcalls<AccountWindows>().newInheritingDoneWindow = [] { newInheritingDoneWindow(); };
    upcalls<AccountWindows>().makeOptionSceneTuto = [] { makeOptionSceneTuto(); };
    // The result is dropped, so the caller does not hear that a claim stopped for want of an
    // account.
    upcalls<DeveloperUpcalls>().claimIdleReward = [](int minutes) { newHoutiProc(minutes, IdleClaim::Now); };
}

} // namespace torva::menu
