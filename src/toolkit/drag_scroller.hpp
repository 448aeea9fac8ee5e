#pragma once

#include "platform/node.hpp"

#include <optional>

namespace torva {

enum class Axes { X, Y, Both };

/// The largest and the smallest position that the content may rest at.
struct DragLimits {
    double upperX = 0;
    double lowerX = 0;
    double upperY = 0;
    double lowerY = 0;
};

struct DragScrollerChange {
    std::optional<double> y;
    bool effect = false; ///< Glides to `y`.
    std::optional<double> lowerX;
    std::optional<double> lowerY;
};

/// Controls content that is dragged freely, with inertia and a rubber band. It stands for its touch area.
class DragScroller : public Chainable<DragScroller> {
public:
    using Chainable::Chainable;

    void changeParams(const DragScrollerChange& change) const;
    /// Ends the scroller and removes its content and its touch area.
    void timerCancel() const;
};

DragScroller makeScrollWindow(Node content, Axes axes, Node touchArea, const DragLimits& limits);

} // namespace torva
