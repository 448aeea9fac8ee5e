/*
 * Turns touches into a scroll offset for a clipped group, with drags, flings and a spring back at
 * the ends. One `Scroller` is attached to the widget's root and holds all the state; the
 * `ScrollWidget` methods look it up at each call and do nothing, or give zero or an empty group,
 * when there is none. A touch goes from press to drag to focus in `hear`, and its release starts
 * `coast`, which runs every frame until it rests. Drags, coasting, tweens and a new length all end
 * in `show`, the one place that changes the offset.
 */
#include "platform/scroll_widget.hpp"

#include "platform/display.hpp"
#include "platform/inspection.hpp"
#include "platform/tween.hpp"

#include <algorithm>

namespace torva {
namespace {

constexpr double dragThreshold = 10;
/// Up to here the content hears the drag too, which is how a button learns that its press is off.
constexpr double focusThreshold = 20;
/// The share of the finger's way that the content follows beyond an end.
constexpr double overscrollGive = 0.35;
/// The times in which a fling, and the way back from beyond an end, fall to about a third.
constexpr double flingDecayMs = 325;
constexpr double springDecayMs = 70;
// In units a millisecond. A fling let go at speed 1 falls to this after 325 * ln(100) ms, about
// 1.5 s.
constexpr double restingSpeed = 0.01;
/// A finger that stood still this long before it lifted flings nothing.
constexpr double stillMs = 80;
constexpr double barThickness = 2.5;

class Scroller {
public:
    Scroller(Group root, ScrollWidgetOptions options) : root_(root), options_(std::move(options)) {
        const auto [width, height] = options_.size;
        root.setClip(Bounds::around({}, options_.size));
        // The ground keeps touches from what lies behind; the pane hears them before the content does.
        newRect(root, width, height).filled(options_.background.value_or(transparent)).onTouch([](const TouchEvent&) {
            return true;
        });
        content = newGroup(root).at(corner());
        bar_ = newRect(root, barThickness, barThickness).filled(grey(0.6, 0.7)).hidden();
        pane_ = newRect(root, width, height).filled(transparent);
        // The callback holds `this`, so the scroller must stay at its address while the pane can
        // be touched. Giving false lets the touch go on to the content, so buttons still work
        // until the pane takes the focus.
        pane_.onTouch([this](const TouchEvent& touch) {
            hear(touch);
            return false;
        });
        inspection::markPassThrough(pane_);
    }

    [[nodiscard]] double offset() const { return offset_; }

    [[nodiscard]] double maxOffset() const {
        // The box moves with the content, so its position is taken off again and the reach is the
        // same at every offset. A given length goes before the reach: 900 in a window of 300 gives
        // 600. Content shorter than the window gives 0.
        const Bounds box = content.boundsInParent();
        const double reach = content.childCount() > 0 ? along(Point{box.right, box.bottom} - content.position()) : 0;
        return std::max(0.0, options_.length.value_or(reach) - window());
    }

    void scrollTo(double offset, double timeMs, Action onComplete) {
        // Ends a fling or an earlier tween first, since either would go on writing the offset.
        // Without a time, `onComplete` runs before this returns.
        halt();
        if (timeMs > 0) {
            travel_ = tween::value(root_, offset_, withinEnds(offset),
                                   {.time = timeMs, .easing = Easing::OutQuad, .onComplete = std::move(onComplete)},
                                   [this](double value) { show(value); });
            return;
        }
        show(withinEnds(offset));
        if (onComplete) onComplete();
    }

    void setLength(double length) {
        options_.length = length;
        // A focused drag may rightly stand beyond an end, so it is left alone; the next drag or
        // the coasting takes up the new length.
        if (!focused_) show(withinEnds(offset_));
    }

    void setLocked(bool locked) { options_.locked = locked; }

    Group content;

private:
    [[nodiscard]] bool horizontal() const { return options_.axis == ScrollAxis::Horizontal; }
    [[nodiscard]] double along(Point point) const { return horizontal() ? point.x : point.y; }
    [[nodiscard]] Point onAxis(double value) const { return horizontal() ? Point{value, 0} : Point{0, value}; }
    [[nodiscard]] Point corner() const { return {-options_.size.width / 2, -options_.size.height / 2}; }
    [[nodiscard]] double window() const { return along({options_.size.width, options_.size.height}); }
    [[nodiscard]] double withinEnds(double offset) const { return std::clamp(offset, 0.0, maxOffset()); }

    void hear(const TouchEvent& touch) {
        // Measured against the root, which stays put, because the content itself moves under the
        // finger.
        const double finger = along(root_.contentToLocal(touch.position));
        if (touch.phase == TouchPhase::Began) {
            dragging_ = false;
            focused_ = false;
            touchStart_ = touch.start;
            lastFinger_ = finger;
            lastTime_ = touch.time;
            // This also stops a fling: the next `coast` finds no speed and, within the ends,
            // rests. Beyond an end the spring goes on until the finger drags.
            speed_ = 0;
        } else if (touch.released()) {
            touchStart_.reset();
            if (dragging_) letGo(touch.time);
        } else if (touchStart_ == touch.start && !options_.locked) {
            // Until the grab `lastFinger_` is still where the touch began, so this is the whole
            // way so far. The first drag then makes up for it: from offset 50, a finger that went
            // from 100 to 88 shows 62 at once.
            if (!dragging_ && std::abs(finger - lastFinger_) > dragThreshold) grab();
            if (dragging_ && !focused_ && std::abs(along(touch.position - touch.start)) > focusThreshold) {
                focused_ = true;
                pane_.takeFocus();
            }
            if (dragging_) drag(finger, touch.time);
        }
    }

    void grab() {
        halt();
        dragging_ = true;
        pulledTo_ = offset_;
    }

    void drag(double finger, double time) {
        // Old minus new, because a finger that moves towards the start of the axis raises the
        // offset.
        const double moved = std::exchange(lastFinger_, finger) - finger;
        // A mouse reports several times a frame, so the speed is taken over whole frames.
        unmeasured_ += moved;
        if (time - lastTime_ > screen::frameMs / 2)
            speed_ = std::lerp(speed_, std::exchange(unmeasured_, 0) / (time - std::exchange(lastTime_, time)), 0.7);
        // The undamped sum is kept, and only what is shown is damped: pulled to -100, the content
        // stands at -35 with the focus and at 0 without it.
        pulledTo_ += moved;
        // Without the focus the end of the touch may never come, and with it the way back.
        show(std::lerp(withinEnds(pulledTo_), pulledTo_, focused_ ? overscrollGive : 0));
    }

    void letGo(double time) {
        dragging_ = false;
        focused_ = false;
        // `lastTime_` is the time of the last speed measurement, so a finger that rests sends no
        // fresh one and the old speed must not count.
        if (time - lastTime_ > stillMs) speed_ = 0;
        coasting_ = onFrame(
            root_, [this, last = elapsedMs()]() mutable { coast(elapsedMs() - std::exchange(last, elapsedMs())); });
    }

    // One frame of both fling and spring. Beyond an end the excess shrinks and the speed dies much
    // faster: at -35 without speed, 16 ms later it stands at about -27.9.
    void coast(double ms) {
        const double free = offset_ + speed_ * ms;
        const double end = withinEnds(free);
        const double beyond = (free - end) * std::exp(-ms / springDecayMs);
        speed_ *= std::exp(-ms / (free == end ? flingDecayMs : springDecayMs / 2));
        const bool resting = std::abs(speed_) < restingSpeed && std::abs(beyond) < 0.1;
        // Halting comes before `show`, so that the bar finds the coasting over and hides.
        if (resting) halt();
        show(resting ? end : end + beyond);
    }

    void halt() {
        coasting_.cancel();
        travel_.cancel();
        speed_ = 0;
        unmeasured_ = 0;
    }

    void show(double offset) {
        const bool moved = std::exchange(offset_, offset) != offset;
        content.setPosition(corner() - onAxis(offset));
        showBar();
        // Called last and only on a change, so the listener finds the offset, the content and the
        // bar already in agreement.
        if (moved && options_.onScroll) options_.onScroll(offset);
    }

    void showBar() const {
        const double range = maxOffset();
        // With nothing to scroll the bar is hidden and the method returns, which also keeps the
        // division by `range` below from meeting zero.
        bar_.setVisible(range > 0 && (focused_ || coasting_.active()));
        if (!bar_.visible()) return;
        // The bar's share of the window is the window's share of the content: 300 of 900 gives a
        // bar of 100, whose middle runs from -100 to 100.
        const double length = std::max(window() * window() / (window() + range), 4 * barThickness);
        const double middle = (window() - length) * (withinEnds(offset_) / range - 0.5);
        if (horizontal()) {
            bar_.at(middle, -corner().y - barThickness).resize(length, barThickness);
        } else {
            bar_.at(-corner().x - barThickness, middle).resize(barThickness, length);
        }
    }

    Group root_;
    ScrollWidgetOptions options_;
    Shape pane_;
    Shape bar_;
    double offset_ = 0;
    Timer coasting_;
    Tween travel_;

    std::optional<Point> touchStart_;
    bool dragging_ = false;
    bool focused_ = false;
    // Where the finger alone would have put the offset, with no regard to the ends.
    double pulledTo_ = 0;
    double lastFinger_ = 0;
    double lastTime_ = 0;
    // The way dragged since `lastTime_` that `speed_` does not yet include.
    double unmeasured_ = 0;
    double speed_ = 0; ///< In units a millisecond.
};

} // namespace

Group ScrollWidget::content() const {
    const auto* scroller = attached<Scroller>();
    return scroller ? scroller->content : Group();
}

double ScrollWidget::offset() const {
    const auto* scroller = attached<Scroller>();
    return scroller ? scroller->offset() : 0;
}

double ScrollWidget::maxOffset() const {
    const auto* scroller = attached<Scroller>();
    return scroller ? scroller->maxOffset() : 0;
}

void ScrollWidget::scrollTo(double offset, double timeMs, Action onComplete) const {
    if (auto* scroller = attached<Scroller>()) scroller->scrollTo(offset, timeMs, std::move(onComplete));
}

void ScrollWidget::setLength(double length) const {
    if (auto* scroller = attached<Scroller>()) scroller->setLength(length);
}

void ScrollWidget::setLocked(bool locked) const {
    if (auto* scroller = attached<Scroller>()) scroller->setLocked(locked);
}

ScrollWidget newScrollWidget(Group parent, ScrollWidgetOptions options) {
    const Group root = newGroup(parent);
    root.attach<Scroller>(root, std::move(options));
    return ScrollWidget(root.id());
}

} // namespace torva
