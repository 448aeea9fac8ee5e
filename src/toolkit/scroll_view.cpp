/*
 * Makes a group scroll vertically, with drag, fling, springy ends and a bar. `sc::set` works out
 * the range, and `sc::create` attaches a Scroller that moves the content into a holder, whose y is
 * the single scroll position. Touches arrive through a plate over the area: grab, drag and letGo,
 * after which a fling coasts until it settles. The ScrollView methods look the Scroller up on each
 * call and do nothing, or return zero or false, when there is none.
 */
#include "toolkit/scroll_view.hpp"

#include "platform/inspection.hpp"
#include "platform/tween.hpp"
#include "toolkit/press.hpp"

namespace torva {
namespace {

// A drag starts 10 from the first touch, while a release within 20 on both axes still counts as a
// tap.
constexpr double deadZone = 10;
constexpr double tapReach = 20;
constexpr double rubberBand = 0.4;
constexpr double slowestFling = 15;
constexpr double friction = 0.96;
constexpr double frictionBeyondEnds = 0.7;
constexpr double settleTime = 400;
constexpr double shortestThumb = 30;

Bounds areaOf(const ScrollOptions& options) {
    const ControlRect& rect = options.controlRect;
    // `top` is an edge but the bounds are built around a centre, hence the half height. A top of
    // -100 with a height of 200 gives a centre at 0. The mask uses the same area, so clip and
    // touch plate agree.
    return Bounds::around({rect.x, rect.top + rect.height / 2}, {rect.width + options.scroll.widening, rect.height});
}

/// The position is the holder's y: 0 at the start of the list and minus the range at its end.
class Scroller {
public:
    Scroller(Group root, ScrollOptions options, double scrollRange)
        : range(scrollRange), enabled(!options.scrollCancel), root_(root), options_(std::move(options)),
          area_(areaOf(options_)), firstRange_(scrollRange) {
        const double contentHeight = options_.group.height();
        holder_ = newGroup(root_);
        holder_.insert(options_.group);
        options_.group.moveBy(0, 5);
        addPlate();
        addBar(contentHeight);
    }

    [[nodiscard]] double position() const { return holder_.y(); }
    [[nodiscard]] double height() const { return area_.height(); }

    // Sets no limits, since drags and flings must be able to pass the ends; `scrollTo` limits its
    // target itself.
    void jumpTo(double position) const {
        holder_.setY(position);
        followWithThumb();
    }

    void scrollTo(double wanted, double time) {
        stopMoving();
        glide_.cancel();
        // With a range of 300, a wish for -500 becomes -300 and one for 20 becomes 0. A negative
        // range gives 0 here, whereas `std::clamp` needs its bounds in order.
        const double target = std::min(std::max(wanted, -range), 0.0);
        if (time <= 0) return jumpTo(target);
        glide_ = tween::value(holder_, position(), target, {.time = time, .easing = Easing::OutExpo},
                              [this](double y) { jumpTo(y); });
    }

    void glideToEnd(double time, double delay) {
        // The tween moves the holder directly and not through `jumpTo`, so the thumb would stand
        // still meanwhile. The bar is hidden until the thumb has caught up.
        bar_.setAlpha(0);
        tween::to(holder_, {.time = time, .delay = delay, .y = -range, .onComplete = [this] {
                                followWithThumb();
                                bar_.setAlpha(1);
                            }});
    }

    double range;
    bool enabled;
    Action activeButton;

private:
    void addPlate() {
        plate_ = newRect(root_, area_.width(), area_.height()).at(area_.center()).filled(black.withAlpha(0.02));
        inspection::markPassThrough(plate_);
        // Returning false lets the touch go on to the buttons in the list. The plate takes the
        // focus only when a drag has really begun.
        plate_.onTouch([this](const TouchEvent& event) {
            touchPlate(event);
            return false;
        });
    }

    void addBar(double contentHeight) {
        const ScrollBar& style = options_.scroll;
        const bool overflows = contentHeight > height();
        // The thumb's share of the bar is the visible share of the content: 200 of 800 gives 50.
        // With 2000 it would be 20 and is raised to 30, and content that fits gives the full
        // height.
        const double length = std::max(overflows ? height() * height() / contentHeight : height(), shortestThumb);
        const Point corner{area_.right - style.inset, area_.top + style.offsetY};
        bar_ = newGroup(root_).withAlpha(overflows ? 1 : 0).shown(options_.scrollVisible);
        if (style.track)
            newRect(bar_, style.width / 2, height())
                .anchored(anchor::top)
                .at(corner.x + style.width / 2, corner.y)
                .filled(black);
        thumb_ = newRoundedRect(bar_, style.width, length, 1).anchored(anchor::topLeft).at(corner).filled(grey(0.5));
        thumb_.setAlpha(range == 0 ? 0 : 1);
        thumbTravel_ = height() - length;
        // Without a track the thumb only shows the position and cannot be dragged.
        if (!style.track) return;
        thumb_.onTouch([this](const TouchEvent& event) {
            touchThumb(event);
            return true;
        });
    }

    void followWithThumb() const {
        // A first range of 600 and a thumb travel of 150 put the thumb 75 below the top at
        // position -300. The check avoids dividing by zero when the list did not scroll at
        // creation.
        if (firstRange_ != 0) thumb_.setY(area_.top - position() * thumbTravel_ / firstRange_);
    }

    [[nodiscard]] bool beyondEnds() const { return position() > 0 || position() < -range; }

    void touchPlate(const TouchEvent& event) {
        if (event.phase == TouchPhase::Began && enabled) return grab();
        // Only a touch that began on the enabled plate is followed. Its release is handled even if
        // scrolling has been disabled since, so `held_` cannot stay set.
        if (!held_) return;
        if (event.released())
            letGo(event.position - event.start);
        else if (enabled && std::abs(event.position.y - event.start.y) >= deadZone)
            drag(event.position.y - event.start.y);
    }

    void grab() {
        stopMoving();
        releaseFocus();
        held_ = true;
        grabbedAt_ = beforeLastMove_ = position();
        report(TouchPhase::Began);
    }

    void drag(double travel) {
        plate_.takeFocus();
        // Keeps the position before this move, so that at the release the difference is the length
        // of the last move, which becomes the fling's speed.
        beforeLastMove_ = position();
        double target = grabbedAt_ + travel;
        if (std::abs(target) > tapReach) cancelPendingLongPress();
        // Once the list is past an end, only 0.4 of the excess counts: with a range of 300, a
        // target of -350 becomes -320.
        if (position() > 0)
            target *= rubberBand;
        else if (position() < -range)
            target = -range + rubberBand * (target + range);
        jumpTo(std::min(target, options_.yLimit.value_or(target)));
        // A drag is no longer a tap, so the waiting button call is dropped.
        activeButton = {};
        report(TouchPhase::Moved);
    }

    void letGo(Point travel) {
        held_ = false;
        releaseFocus();
        if (std::abs(travel.x) <= tapReach && std::abs(travel.y) <= tapReach) {
            // The call is taken out before it runs, so it runs once and may itself set a new one.
            if (const Action call = std::exchange(activeButton, {})) call();
        } else if (position() > -range && position() < 0) {
            fling(position() - beforeLastMove_);
        } else {
            settle();
        }
        report(TouchPhase::Ended);
    }

    void fling(double speed) {
        // Raises a weak fling to 15 and keeps its direction: 4 becomes 15 and -4 becomes -15. A
        // speed of 1 or less stays as it is and ends in the first frame.
        speed_ = std::abs(speed) > 1 && std::abs(speed) < slowestFling ? std::copysign(slowestFling, speed) : speed;
        momentum_ = onFrame(holder_, [this] { coast(); });
    }

    void coast() {
        // At 0.96 a frame, a speed of 15 drops below 1 after 67 frames; past an end, 0.7 stops it
        // much sooner.
        speed_ *= beyondEnds() ? frictionBeyondEnds : friction;
        jumpTo(position() + speed_);
        if (std::abs(speed_) < 1) settle();
    }

    void settle() {
        // Must come first, or the fling would go on coasting against the tween back to the end.
        stopMoving();
        if (!beyondEnds()) return;
        const bool atTop = position() > 0;
        settling_ = tween::value(holder_, position(), atTop ? 0 : -range,
                                 {.time = settleTime, .easing = Easing::OutExpo}, [this](double y) { jumpTo(y); });
        // Runs as the spring back starts, not when it has finished, and only if the list was past
        // that end.
        if (const Action& onEnd = atTop ? options_.topFunc : options_.bottomFunc) onEnd();
    }

    void stopMoving() const {
        momentum_.cancel();
        settling_.cancel();
    }

    void touchThumb(const TouchEvent& event) {
        if (event.phase == TouchPhase::Began) {
            thumbGrabbedAt_ = thumb_.y();
            thumb_.takeFocus();
            settle();
        } else if (thumbGrabbedAt_ && event.released()) {
            thumbGrabbedAt_.reset();
            releaseFocus();
        } else if (thumbGrabbedAt_ && thumbTravel_ > 0) {
            stopMoving();
            const double top = *thumbGrabbedAt_ + event.position.y - event.start.y;
            // A thumb dragged 75 down a travel of 150 gives a share of 0.5, which with a range of
            // 600 puts the holder at -300. The clamp keeps this way of scrolling within the ends.
            const double share = std::clamp((top - area_.top) / thumbTravel_, 0.0, 1.0);
            thumb_.setY(area_.top + share * thumbTravel_);
            holder_.setY(-share * range);
        }
    }

    void report(TouchPhase phase) const {
        if (options_.touchFunc && root_.alive()) options_.touchFunc(phase);
    }

    Group root_;
    ScrollOptions options_;
    Bounds area_;
    double firstRange_;
    Group holder_;
    Shape plate_;
    Group bar_;
    Shape thumb_;
    double thumbTravel_ = 0;

    bool held_ = false;
    double grabbedAt_ = 0;
    double beforeLastMove_ = 0;
    std::optional<double> thumbGrabbedAt_;
    double speed_ = 0;
    Timer momentum_;
    Tween settling_;
    Tween glide_;
};

} // namespace

double ScrollView::getYpos() const {
    const auto* scroller = attached<Scroller>();
    // Callers count from 0 at the start upwards, the reverse of the holder's y. Subtracting from 0
    // also avoids a negative zero at the start.
    return scroller ? 0 - scroller->position() : 0;
}

void ScrollView::setYpos(double position, double time) const {
    if (auto* scroller = attached<Scroller>()) scroller->scrollTo(-position, time);
}

void ScrollView::moveUp(double distance) const {
    if (const auto* scroller = attached<Scroller>()) scroller->jumpTo(scroller->position() - distance);
}

double ScrollView::getHeight() const {
    const auto* scroller = attached<Scroller>();
    return scroller ? scroller->height() : 0;
}

double ScrollView::getViewHeight() const {
    const auto* scroller = attached<Scroller>();
    // Returns the range negated, which is the holder's y at the end of the list, while
    // `setViewHeight` takes the range itself.
    return scroller ? 0 - scroller->range : 0;
}

void ScrollView::setViewHeight(double range) const {
    if (auto* scroller = attached<Scroller>()) scroller->range = range;
}

void ScrollView::scrollBottom() const {
    scrollBottomMove(0);
}

void ScrollView::scrollBottomMove(double distance) const {
    // A distance of 40 stops 40 short of the end, and 0 goes right to it.
    if (const auto* scroller = attached<Scroller>()) scroller->jumpTo(distance - scroller->range);
}

void ScrollView::scrollTransition(double time, double delay) const {
    if (auto* scroller = attached<Scroller>()) scroller->glideToEnd(time, delay);
}

void ScrollView::setTouchFlag(bool enabled) const {
    if (auto* scroller = attached<Scroller>()) scroller->enabled = enabled;
}

bool ScrollView::touchFlag() const {
    const auto* scroller = attached<Scroller>();
    return scroller && scroller->enabled;
}

void ScrollView::setActiveButton(Action call) const {
    if (auto* scroller = attached<Scroller>()) scroller->activeButton = std::move(call);
}

ScrollView sc::set(ScrollOptions options) {
    // Both heights are read before the options are moved into `create`.
    const double contentHeight = options.group.height();
    const double height = options.controlRect.height;
    if (options.maskVisible) options.maskGroup.setClip(areaOf(options));
    // Content that fits gets no range. Otherwise 5% of the height is left free below the end: 1000
    // in a height of 400 gives 620 instead of 600.
    return create(std::move(options), contentHeight <= height ? 0 : contentHeight - 0.95 * height);
}

ScrollView sc::create(ScrollOptions options, double range) {
    // The group's parent has to be read here, before the Scroller moves the group into its holder.
    const ScrollView view(newGroup(options.maskGroup.alive() ? options.maskGroup : options.group.parent()).id());
    view.attach<Scroller>(view, std::move(options), range);
    return view;
}

} // namespace torva
