#pragma once

#include "base/record.hpp"
#include "platform/display.hpp"

#include <functional>
#include <string>

/// Three small services of the earlier tutorial and store: the router that moves a new player through the earlier
/// tutorial by the story progress, the recheck of paid purchases that were not credited, and the event story that
/// plays once a device.
namespace torva::old {

/// Whether a scene may show its head bar, its foot and its map yet: all false while the progress is below 1400.
struct TutorialDisplay {
    bool header = true;
    bool footer = true;
    bool mapView = true;
    bool operator==(const TutorialDisplay&) const = default;
};

/// What of the calling scene the router fades while a story starts; dead groups are passed over.
struct RouterScene {
    Group bgGroup;
    Group buttonGroup;
    Group frontGroup;
};

enum class RouterMode { Route, Param };

/// With `Param` only gives the flags; otherwise switches or plays by the progress, and gives them as well.
TutorialDisplay checkTutorial(Owner scene, RouterScene groups = {}, RouterMode mode = RouterMode::Route);
/// The scene that the router switched to last; empty at the start and after the name entry and the last download.
[[nodiscard]] const std::string& routerLastScene();

/// Asks "gemshop.php" for purchases paid and not credited; a reply with `result` "OK" and `gem` reloads the head
/// bar and tells the player what came.
void ipaRecheck(Owner scene);
[[nodiscard]] std::string recheckMessage(const Record& gem);

/// Plays the event story filed under the key in `advEventTextMasters` once a device, then calls back; calls back at
/// once when it has played or there is none. The key is marked before the story starts.
void checkExistEventADV(Owner scene, std::string_view memo, Action onEnd);

} // namespace torva::old
