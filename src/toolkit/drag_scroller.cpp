/*
 * Scrolls content by dragging, lets it coast after release and pulls it back when it stands beyond
 * a vertical limit. A `DragScrolling` attached to the touch area does the work from two sides:
 * touches move the content and record the last step, and a timer every 10 ms carries that step on
 * once the finger is off. `held_` tells which of them moves the content. The `DragScroller` handle
 * finds the object again through the touch area's id.
 */
#include "toolkit/drag_scroller.hpp"

#include "platform/tween.hpp"

namespace torva {
namespace {

/// How far beyond a limit the content can be pulled.
constexpr double allowance = 15;
constexpr double inertia = 0.9;
constexpr double smallestStep = 0.2;
constexpr double tickMs = 10;

double withinAllowance(double position, double lower, double upper) {
    return std::max(std::min(position, upper + allowance), lower - allowance);
}

/// What is left of a step after release: nothing once it has grown too small.
double coasting(double step) {
    // Ends the coasting, as repeated shrinking alone would never reach 0.
    return step >= smallestStep || step < -smallestStep ? step : 0;
}

// 15 beyond the limit takes 200 ms and 5 takes the minimum of 100; below 3.75 the time is 0.
double springTime(double distance) {
    const double time = 200 * distance / allowance;
    return time < 50 ? 0 : std::max(time, 100.0);
}

class DragScrolling {
public:
    DragScrolling(Node content, Axes axes, Node area, const DragLimits& limits)
        : content_(content), axes_(axes), area_(area), limits_(limits) {
        area_.onTouch([this](const TouchEvent& event) { return touch(event); });
        every(area_, tickMs, [this] { tick(); });
    }

    // `effect` matters only together with `y`. Limits that are not given keep their value.
    void change(const DragScrollerChange& change) {
        if (change.y && change.effect)
            tween::to(content_, {.time = 200, .y = change.y, .easing = Easing::OutQuint});
        else if (change.y)
            content_.setY(*change.y);
        limits_.lowerX = change.lowerX.value_or(limits_.lowerX);
        limits_.lowerY = change.lowerY.value_or(limits_.lowerY);
    }

    void end() const {
        content_.remove();
        // Goes last, since this object and its timer are bound to the area.
        area_.remove();
    }

private:
    bool touch(const TouchEvent& event) {
        if (event.phase == TouchPhase::Began) {
            area_.takeFocus();
            held_ = true;
            // A new touch stops content that is still coasting.
            step_ = {};
        } else if (!held_) {
            // Moves without a start on this area are declined, as are those after the finger has
            // left it.
            return false;
        } else if (event.released() || !inside(event.position)) {
            // Leaving the area ends the drag like a release; `step_` is kept and starts the
            // coasting.
            releaseFocus();
            held_ = false;
        } else {
            // The content follows at half the finger's speed.
            drag((event.position - finger_) * 0.5);
        }
        finger_ = event.position;
        return true;
    }

    [[nodiscard]] bool inside(Point point) const {
        const Bounds area = area_.contentBounds();
        // A point exactly on the left or top edge counts as outside.
        return area.contains(point) && point.x != area.left && point.y != area.top;
    }

    /// How far the content stands beyond its vertical limits.
    [[nodiscard]] double overshoot() const {
        return std::max({content_.y() - limits_.upperY, limits_.lowerY - content_.y(), 0.0});
    }

    void drag(Point step) {
        // The rubber band: 7.5 beyond a limit halves the vertical step, and 15 or more cancels it.
        const double give = std::max(1 - overshoot() / allowance, 0.0);
        step_ = {axes_ == Axes::Y ? 0 : step.x, axes_ == Axes::X ? 0 : step.y * give};
        content_.moveBy(step_.x, step_.y);
    }

    void tick() {
        if (!held_) {
            step_ = {coasting(step_.x), coasting(step_.y)};
            content_.moveBy(step_.x, step_.y);
            // A step of 1 shrinks to 0.9, 0.81 and so on, and moves the content for 16 ticks
            // before `coasting` drops it.
            step_ = step_ * inertia;
            // Without the test for a running spring, each tick would start a new one.
            if (!spring_.active() && overshoot() > 0) springBack();
        }
        // Runs while the finger is down too, so no drag gets further than the allowance beyond a
        // limit.
        content_.setPosition({withinAllowance(content_.x(), limits_.lowerX, limits_.upperX),
                              withinAllowance(content_.y(), limits_.lowerY, limits_.upperY)});
    }

    void springBack() {
        const double limit = content_.y() > limits_.upperY ? limits_.upperY : limits_.lowerY;
        spring_ = tween::to(content_, {.time = springTime(overshoot()), .y = limit, .easing = Easing::OutQuint});
    }

    Node content_;
    Axes axes_;
    Node area_;
    DragLimits limits_;
    Point finger_;
    Point step_;
    bool held_ = false;
    Tween spring_;
};

} // namespace

void DragScroller::changeParams(const DragScrollerChange& change) const {
    // A handle whose area carries no scroller does nothing.
    if (auto* scrolling = attached<DragScrolling>()) scrolling->change(change);
}

void DragScroller::timerCancel() const {
    if (const auto* scrolling = attached<DragScrolling>()) scrolling->end();
}

DragScroller makeScrollWindow(Node content, Axes axes, Node touchArea, const DragLimits& limits) {
    touchArea.attach<DragScrolling>(content, axes, touchArea, limits);
    return DragScroller(touchArea.id());
}

} // namespace torva
