#pragma once

#include "core/upcalls.hpp"
#include "platform/node.hpp"

#include <string_view>

/// What the core needs drawn by the floors above it.
namespace torva {

enum class Announcement { None, NewVersion, Maintenance };

struct RequestFailure {
    int status = 0;
    Action retry;
};

/// Filled by scenes/system.
struct SystemWindows {
    Upcall<void(std::string_view text)> showToast;
    Upcall<void(const RequestFailure&)> openRequestError;
    Upcall<void()> openMaintenance;
    Upcall<void()> openNewVersion;
    /// Replaces the developer banner; `None` only removes it.
    Upcall<void(Announcement)> showDeveloperBanner;
    /// An empty message removes the ticker.
    Upcall<void(std::string_view message)> updateTicker;
};

/// One run of a named transition effect. The manager has emptied `scene_move_effect` and refuses touches and requests.
struct Transition {
    std::string name;
    /// Ends the old scene and starts the new one; the effect calls it once, at its own moment.
    Action switchScene;
    /// Returns the fade's state to "stop", for the effects that do so at their end.
    Action finish;
};

/// Filled by scenes/system.
struct SceneEffects {
    /// Whether the effect has started; when it has not, the manager switches at once. `effectBlocker` holds its
    /// rectangle already and is switched on by setting its alpha to 1.
    Upcall<bool(const Transition&)> startTransition;
    Upcall<void(Point)> showTapParticles;
    /// The core owns `nowLoadingGroup`: its catch rectangle, its coming to the front, and its fade of 60 ms at a stop.
    /// These two run the band and the animations that are put into it.
    Upcall<void()> startLoadingAnimation;
    Upcall<void()> stopLoadingAnimation;
};

/// Filled by the owner of the head bar and the side menu.
struct HeadBarUpcalls {
    Upcall<void()> remove;
};

/// What the developer keys reach.
struct DeveloperUpcalls {
    /// Asks at once for that many minutes of idle reward; filled by scenes/menu.
    Upcall<void(int minutes)> claimIdleReward;
};

} // namespace torva
