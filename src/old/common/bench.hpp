#pragma once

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

/// Registers the bench scene, in sandbox builds.
void install();

} // namespace torva::old::bench
