#pragma once

#include "core/system_upcalls.hpp"

/// What the gate shows.
namespace torva::system_views {

/// Its one way out is the title.
void makeMaintenanceWindow();
/// Leads to the store when the server names its page, and otherwise back to the logo.
void makeNewVertionWindow(Action onClose = {});
/// Tells a developer what other players are stopped by; `None` removes the banner.
void showDeveloperBanner(Announcement announcement);

} // namespace torva::system_views
