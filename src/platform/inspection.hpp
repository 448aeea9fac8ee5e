#pragma once

#include "platform/node.hpp"

/// What is on the screen, for the driver, tests and benchmarks.
namespace torva::inspection {

struct Visible {
    Node node;
    std::string content; ///< A text's text, an image's path or an object's name.
    Bounds bounds;
};

/// Back to front; without what is hidden, transparent, clipped away or off the screen.
[[nodiscard]] std::vector<Visible> texts();
[[nodiscard]] std::vector<Visible> images();
[[nodiscard]] std::vector<Visible> namedObjects();

/// The boxes on the screen of the bodies that show in front of the frontmost one that hides or dims all of it, as a
/// background or a window's backdrop does: texts, pictures and shapes, back to front, without those inside `except` and
/// those all but transparent. A lead looks among them for room in which it hides nothing.
[[nodiscard]] std::vector<Bounds> inSight(Node except = {});

/// One point for each listening object that a tap would reach right now; the first that swallows it hides the rest.
[[nodiscard]] std::vector<Point> pressable();
/// Tells `pressable` that the object's listeners let touches through to what lies beneath, as a scroll plate does.
void markPassThrough(Node node);

struct Counts {
    int nodes = 0;
    int tweens = 0;
    int timers = 0;

    bool operator==(const Counts&) const = default;
};

[[nodiscard]] Counts counts();

/// The wall time that drawing has spent inside the graphics driver since the run began: clearing, uploading,
/// submitting batches and waiting for the frame. The rest of a frame is the program's own work.
[[nodiscard]] double graphicsDriverMs();

} // namespace torva::inspection
