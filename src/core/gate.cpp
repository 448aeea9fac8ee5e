/*
 * Decides from the loaded app masters whether the player is stopped, and opens the window that
 * says why. Maintenance is looked at before the version, so during maintenance no new version is
 * announced.
 */
#include "core/gate.hpp"

#include "base/numbers.hpp"
#include "base/strings.hpp"
#include "core/game_state.hpp"
#include "core/settings.hpp"
#include "core/system_upcalls.hpp"
#include "platform/clock.hpp"

#include <algorithm>

namespace torva {
namespace {

constexpr double maintenanceDelayMs = 30;
constexpr std::size_t fewestVersionParts = 3;
constexpr std::size_t mostVersionParts = 4;

Announcement currentAnnouncement() {
    if (deviceField("open_").is(0)) return Announcement::Maintenance;
    return checkVersion() ? Announcement::NewVersion : Announcement::None;
}

} // namespace

Record deviceField(std::string_view prefix) {
    return APPMASTERS()[std::string(prefix) + setting().deviceCase];
}

bool checkVersion() {
    const auto store = explode(".", deviceField("ver_").text());
    const auto own = explode(".", setting().AppVersion);
    if (store.size() < fewestVersionParts) return false;
    for (std::size_t part = 0; part < std::min({store.size(), own.size(), mostVersionParts}); ++part) {
        const double theirs = parseNumber(store[part]).value_or(0);
        const double ours = parseNumber(own[part]).value_or(0);
        if (theirs != ours) return theirs > ours;
    }
    return false;
}

bool maintenanceCheck() {
    // Before the app masters are loaded there is nothing to judge by, and the player passes.
    if (APPMASTERS().absent()) return false;
    const auto& windows = upcalls<SystemWindows>();
    const Announcement announcement = currentAnnouncement();
    const bool developer = USER_DATA()["developer"].is(1);
    windows.showDeveloperBanner(developer ? announcement : Announcement::None);
    if (developer || announcement == Announcement::None) return false;

    // The maintenance window opens only after the delay, so a caller gets true before it is there.
    if (announcement == Announcement::Maintenance)
        after(Owner::application(), maintenanceDelayMs, [] { upcalls<SystemWindows>().openMaintenance(); });
    else
        windows.openNewVersion();
    return true;
}

} // namespace torva
