#pragma once

#include "platform/node.hpp"
#include "platform/owner.hpp"

#include <optional>

/// The earlier form of the navigator: the key first, and the speaker's place as a point of the portrait screen. Its
/// lines are the files "guide_old/*.json" of the resources, kept apart from the live navigator's, whose keys
/// ("home1-2_1" ...) they share.
namespace torva::old {

struct NaviOptions {
    bool mirrored = false;      ///< The earlier flip value -1.
    std::optional<double> boxY; ///< The box's centre; by default above or below the speaker, whichever has room.
    /// Smaller than the usual box across the screen, it keeps its left edge and leaves a column on the right clear.
    std::optional<Size> boxSize;
    bool speaker = true; ///< False: the line alone, where the screen has no room for its speaker.
};

/// One speech box with the key's line, in place of the one before, on `now_front`; the caller may move it into a group
/// of its own. A key without a line is shown as it stands.
Group makeLocalNavi(std::string_view key, Point speaker, const NaviOptions& options = {});
void removeLocalNavi();

/// The catcher over the whole screen, above every layer, that waits for the tap after a guide's line: the first tap
/// removes it and runs `onTap`. It goes with the scene that shows when it is made, so that a line still waiting when
/// another scene opens takes no tap there.
Node guideCatcher(Action onTap);

/// The line of a key in the player's language; empty when there is none.
[[nodiscard]] std::string naviText(std::string_view key);

} // namespace torva::old
