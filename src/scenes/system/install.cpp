/*
 * Connects this feature to the rest of the program: it fills in the window upcalls and scene
 * effects, registers the application-wide system and key handlers, and adds the developer
 * overlays. Calls made through the upcalls reach these functions only once `install` has run.
 */
#include "scenes/system/install.hpp"

#include "core/settings.hpp"
#include "scenes/system/developer_keys.hpp"
#include "scenes/system/developer_overlays.hpp"
#include "scenes/system/gate_windows.hpp"
#include "scenes/system/quit_dialog.hpp"
#include "scenes/system/request_error_window.hpp"
#include "scenes/system/scene_effects.hpp"
#include "scenes/system/suspension.hpp"
#include "scenes/system/ticker.hpp"
#include "toolkit/toast.hpp"

namespace torva::system_views {
namespace {

void installWindows() {
    auto& windows = upcalls<SystemWindows>();
    windows.showToast = [](std::string_view text) { makeNotice(text); };
    windows.openRequestError = openRequestErrorWindow;
    windows.openMaintenance = makeMaintenanceWindow;
    // The lambda supplies the default argument, which a plain function pointer would not carry.
    windows.openNewVersion = [] { makeNewVertionWindow(); };
    windows.showDeveloperBanner = showDeveloperBanner;
    windows.updateTicker = updateTicker;
}

bool handleKey(const KeyEvent& event) {
    // A developer key is not consumed here: the same event still goes on to the quit handler,
    // whose answer alone is returned.
    if (setting().sandbox && isSimulator()) handleDeveloperKey(event);
    return handleQuitKey(event);
}

} // namespace

void install() {
    installWindows();
    installSceneEffects();
    onSystem(Owner::application(), handleSystemEvent);
    onKey(Owner::application(), handleKey);
    addGuideLines();
    if (setting().sandbox) addMemoryOverlay();
}

} // namespace torva::system_views
