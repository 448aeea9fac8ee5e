#pragma once

#include <optional>
#include <string_view>

/// The way back to a lesson of the tutorial that waits in another scene than the one that shows.
namespace torva {

/// Whether the present lesson waits in another scene than that one, so that a player who has strayed there is shown
/// the way back. The home, where every lesson's way begins, points on by itself.
[[nodiscard]] bool lessonWaitsElsewhere(std::string_view scene);
/// The side menu's scene towards the lesson that waits, for the screens whose side menu shows.
[[nodiscard]] std::optional<std::string_view> sideSceneOfLesson();

/// From now on, while a lesson waits elsewhere, a finger with no veil stands on the newest way back that a tap would
/// reach (a window's, or the page's back button), or where there is none on the side menu's button towards the
/// lesson, with a line that says so beside a page's way; it moves as windows open and close.
void keepPointingTheWayBack();

} // namespace torva
