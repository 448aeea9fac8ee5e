#pragma once

#include "platform/node.hpp"

namespace torva {

enum class ScrollAxis { Horizontal, Vertical };

struct ScrollWidgetOptions {
    Size size;
    ScrollAxis axis = ScrollAxis::Vertical;
    /// Of the content along the axis; by default as far as the content reaches.
    std::optional<double> length;
    std::optional<Color> background;
    bool locked = false;
    std::function<void(double offset)> onScroll;
};

/// A clipped window, centred on its position, onto content that is dragged, flung and springs back at its ends. A drag
/// that starts on a button inside scrolls too, and cancels that button's touch.
class ScrollWidget : public Chainable<ScrollWidget, Group> {
public:
    using Chainable::Chainable;

    /// Holds what scrolls. At offset 0 its origin is the window's top left corner.
    [[nodiscard]] Group content() const;
    /// From 0 to `maxOffset`, and beyond while it is pulled past an end.
    [[nodiscard]] double offset() const;
    [[nodiscard]] double maxOffset() const;
    void scrollTo(double offset, double timeMs = 0, Action onComplete = {}) const;
    void setLength(double length) const;
    void setLocked(bool locked) const;
};

ScrollWidget newScrollWidget(Group parent, ScrollWidgetOptions options);

} // namespace torva
