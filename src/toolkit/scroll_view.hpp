#pragma once

#include "platform/display.hpp"

namespace torva {

/// The area that scrolls, in the host group's coordinates.
struct ControlRect {
    double x = 0; ///< Of the centre.
    double top = 0;
    double width = 0;
    double height = 0;
};

struct ScrollBar {
    double inset = screen::width; ///< Of the thumb's left edge from the area's right; by default it is out of sight.
    double offsetY = 0;
    double width = 2;
    bool track = false;  ///< With a track the thumb can be dragged.
    double widening = 0; ///< Added to the area's width, to make room for the bar.
};

namespace scrollbar {
inline constexpr ScrollBar normal{.inset = 12, .width = 6, .track = true, .widening = 20};
constexpr ScrollBar thin(double width = 3) {
    return {.inset = 12, .width = width, .track = true, .widening = 20};
}
} // namespace scrollbar

struct ScrollOptions {
    Group group;     ///< The content, already built. It keeps its position, 5 units lower.
    Group maskGroup; ///< The host: it takes the view and is clipped to the area.
    ControlRect controlRect;
    ScrollBar scroll;
    bool maskVisible = true;
    bool scrollVisible = true;
    bool scrollCancel = false;    ///< Starts with `touchFlag` off.
    std::optional<double> yLimit; ///< How far a drag may pull the content down.
    /// Hears the touch's beginning, the moves that drag, and its end.
    std::function<void(TouchPhase)> touchFunc;
    /// The content is about to spring back from beyond its start, or its end.
    Action topFunc;
    Action bottomFunc;
};

/// A list that is dragged and flung vertically. What is pressable inside it stays so until a drag begins.
class ScrollView : public Chainable<ScrollView, Group> {
public:
    using Chainable::Chainable;

    /// How far the content has moved up.
    [[nodiscard]] double getYpos() const;
    /// Scrolls there, within the range; at once when the time is 0.
    void setYpos(double position, double time = 400) const;
    /// Moves the content up by that far at once, also past the end of the range, where it stays until a touch springs
    /// it back.
    void moveUp(double distance) const;
    /// Of the area.
    [[nodiscard]] double getHeight() const;
    /// Minus the range.
    [[nodiscard]] double getViewHeight() const;
    void setViewHeight(double range) const;

    void scrollBottom() const;
    /// Jumps to that far before the end.
    void scrollBottomMove(double distance) const;
    /// Glides evenly to the end, without its bar.
    void scrollTransition(double time, double delay = 0) const;

    /// While off, touches reach the content and nothing scrolls.
    void setTouchFlag(bool enabled) const;
    [[nodiscard]] bool touchFlag() const;
    /// Runs once at the next tap on the area, unless a drag comes first.
    void setActiveButton(Action call) const;
};

namespace sc {

/// `sc::set({.group = rows, .maskGroup = host, .controlRect = {160, 100, 250, 200}, .scroll = scrollbar::normal})`.
ScrollView set(ScrollOptions options);
/// The bare view with a range of the caller's choosing, unclipped. Without a host it stands beside the content.
ScrollView create(ScrollOptions options, double range);

} // namespace sc
} // namespace torva
