#pragma once

#include "platform/node.hpp"
#include "platform/owner.hpp"

#include <functional>
#include <string>
#include <vector>

/// The earlier bench: a page of sandbox builds that lists every earlier window that no earlier scene opens, and every
/// earlier scene, and opens each with sample data. Features add their windows in their `install()`.
namespace torva::old::bench {

/// Opens a window on the bench, which owns what it starts.
using Opener = std::function<void(Owner bench)>;

struct Exhibit {
    std::string caption;
    Opener open;
};

/// Adds the window under that caption; a second one of the same caption replaces the first.
void add(std::string_view caption, Opener open);
[[nodiscard]] const std::vector<Exhibit>& exhibits();

/// One bench row for many windows: their list in a popup of its own, each opening its window.
void showPage(Owner bench, const std::vector<Exhibit>& exhibits);

/// The page of the bench that shows now: a window that stands in its scene, under the furniture above the scenes,
/// stands there on the bench.
[[nodiscard]] Group page();

/// Shows behind a window the picture that the scene which opens it stands on, over the bench's list, while `open`
/// says the window is there; a window that has not come within a few seconds takes the picture away too.
void showBackdrop(std::string_view picture, std::function<bool()> open);

/// What stands behind the windows of the home and of the warehouse.
inline constexpr std::string_view homeBackdrop = "image/ui/bg/SBG_home.png";
inline constexpr std::string_view warehouseBackdrop = "image/ui/bg/BG_common.png";
/// How long a window waits for its backdrop to show.
inline constexpr double backdropDelayMs = 100;

/// Registers the bench scene, in sandbox builds.
void install();
/// Registers the bench scene whatever the build, for a test that plays it in a build without the sandbox's tools.
void addScene();

} // namespace torva::old::bench
