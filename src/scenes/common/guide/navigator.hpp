#pragma once

#include "base/record.hpp"
#include "platform/node.hpp"

#include <optional>

/// The navigator's speech box. Its lines are the files "guide/*.json" of the resources; docs/guidance.md has the form.
namespace torva {

/// Both places are measured from the screen's centre.
struct NaviPlacement {
    Point speaker; ///< Or the banner, for a line that is one.
    /// By default the box lies along the bottom edge, clear of the speaker.
    std::optional<Point> box;
    bool mirrored = false;
};

/// Where the tutorial's speaker usually stands.
inline constexpr NaviPlacement naviOnLeft{.speaker = {-180, 20}, .mirrored = true};
/// Peering over the box, which leaves most of the screen in sight.
inline constexpr NaviPlacement naviBehindBox{.speaker = {80, 180}};

/// Shows the line of that key on `now_front`, in place of the one before. A key without a line is shown as it stands.
Group makeLocalNavi(std::string_view key, const NaviPlacement& placement = {});
void removeLocalNavi();

/// The lines of every file of a folder of the resources, by key.
[[nodiscard]] Record loadNaviLines(std::string_view folder);
/// The speech box alone, centred on its place: the speaker's name plate, the line, and the mark that asks for a tap.
Group newNaviBox(Group parent, Point place, Size size, std::string_view name, std::string_view text);

} // namespace torva
