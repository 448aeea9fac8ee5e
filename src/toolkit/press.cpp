/*
 * Turns raw touches into a press with its animation, and builds the covers that catch input. Push
 * attaches a Pressable to the object; `hear` leads a touch through begin and an optional hold to
 * release or abandon, and the action comes last, from the animation's final step. PressSlots is
 * shared by all objects: its running animation blocks every new press, and its last touched object
 * loses its press as soon as another one is touched.
 */
#include "toolkit/press.hpp"

#include "core/sound_player.hpp"
#include "platform/display.hpp"
#include "platform/runtime.hpp"
#include "platform/tween.hpp"
#include "toolkit/back_button.hpp"

namespace torva {
namespace {

// Milliseconds from the start of one press to the earliest start of the next on the same object.
// The time runs from the touch, not from the release.
constexpr double coolDownTime = 200;
constexpr double longPressTime = 800;
constexpr double shrinkTime = 40;
constexpr double springTime = 35;
constexpr double shrunkShare = 0.88;
constexpr double invisibleAlpha = 0.01;

struct PressSlots {
    Timer animation;
    Node animated; ///< Whose press the animation is.
    Node pushObjPointa;
};

Point scaleOf(Node node) {
    return {node.xScale(), node.yScale()};
}

Point between(Point from, Point to, double share) {
    return from + (to - from) * share;
}

double dragLimit(double extent) {
    // An object 40 wide lets the finger stray by 12; from about 67 upwards the limit stays at 20,
    // and tiny objects still allow 2.
    return std::clamp(0.3 * extent, 2.0, 20.0);
}

class Pressable {
public:
    explicit Pressable(Node target) : target_(target) {}

    void hear(const TouchEvent& event) {
        if (!enabled) return abandon();
        // Comes before the animation check, so that touching another object drops a waiting long
        // press even while an animation blocks the touch itself.
        becomeLastTouched();
        if (tapPushFlag()) return;
        if (event.phase == TouchPhase::Began) return begin(event);
        if (!pressed_) return;
        // The end of a touch that has left the object never arrives, so a later one may find it still pressed.
        if (event.start != start_) return abandon();
        if (event.released()) return release();
        if (draggedAway(event.position)) abandon();
    }

    /// Ends a press without its action.
    void abandon() {
        // `ownScale_` is read only when a press begins, so without a press there is no scale to
        // put back.
        if (!pressed_) return;
        letGo();
        showScale(ownScale_);
    }

    Action action;
    Action onLongPress;
    bool enabled = true;
    std::optional<Point> baseScale;
    int listener = 0; ///< Counts the calls of `Push`, of which only the latest is heard.

private:
    void becomeLastTouched() {
        if (perRun<PressSlots>().pushObjPointa != target_) cancelPendingLongPress();
        perRun<PressSlots>().pushObjPointa = target_;
    }

    void begin(const TouchEvent& event) {
        // Must come before the scale is read below: a press still open would otherwise pass its
        // shown scale on as the object's own.
        abandon();
        if (elapsedMs() < coolUntil_) return;
        coolUntil_ = elapsedMs() + coolDownTime;
        pressed_ = true;
        start_ = event.start;
        // Running tweens would fight the press over the scale. `letGo` resumes them, and both ways
        // out of a press go through it.
        tween::pause(target_);
        ownScale_ = scaleOf(target_);
        showScale(baseScale.value_or(ownScale_));
        if (onLongPress) longPress_ = after(target_, longPressTime, [this] { hold(); });
    }

    [[nodiscard]] bool draggedAway(Point finger) const {
        return std::abs(finger.x - start_.x) > dragLimit(target_.width()) ||
               std::abs(finger.y - start_.y) > dragLimit(target_.height());
    }

    void hold() {
        if (tapPushFlag()) return;
        releaseFocus();
        // Clears `pressed_` before the action, so that the later end of the same touch is ignored
        // and does not run the normal action too.
        abandon();
        // Works on a copy, since the action may call `Push` on this object and replace the member
        // while it runs.
        if (const Action held = onLongPress) held();
    }

    void letGo() {
        pressed_ = false;
        longPress_.cancel();
        tween::resume(target_);
    }

    /// The animation is a frame listener of the object and is itself the lock: cancelling tweens cannot stop it, and
    /// removing the object lifts the lock.
    void release() {
        letGo();
        releaseFocus();
        sound().play("sound/document/se/se_tap.mp3");
        if (!action) return showScale(ownScale_);
        perRun<PressSlots>().animated = target_;
        perRun<PressSlots>().animation =
            onFrame(target_, [this, since = elapsedMs()] { animate(elapsedMs() - since); });
    }

    // Shrinks for 40 ms, then springs back for 35 ms. With a scale of 1 it shows 0.94 at 20 ms,
    // 0.88 at 40 ms and 1 again from 75 ms. The way down starts at the base scale and the way up
    // ends at the object's own.
    void animate(double time) {
        const Point base = baseScale.value_or(ownScale_);
        const Point shrunk = base * shrunkShare;
        if (time < shrinkTime) return showScale(between(base, shrunk, time / shrinkTime));
        if (time < shrinkTime + springTime)
            return showScale(between(shrunk, ownScale_, (time - shrinkTime) / springTime));
        showScale(ownScale_);
        // Lifts the lock before the action runs, so that `tapPushFlag` is already false for
        // whatever the action starts.
        perRun<PressSlots>().animation.cancel();
        if (const Action pressed = action) pressed();
    }

    void showScale(Point scale) const { target_.setScale(scale.x, scale.y); }

    Node target_;
    bool pressed_ = false;
    double coolUntil_ = 0;
    Point start_;
    Point ownScale_;
    Timer longPress_;
};

Pressable& pressableOf(Node target) {
    // Creates the state on first use, which is what lets the touch flag or base scale be set ahead
    // of `Push`.
    auto* pressable = target.attached<Pressable>();
    return pressable ? *pressable : target.attach<Pressable>(target);
}

/// Of the screen that shows, in either shape.
Shape newCover(Group parent, double screens) {
    const Size shown = screen::size();
    // Sized from the screen and placed through the parent's coordinates, so the cover is centred
    // on the screen wherever the parent stands.
    return newRect(parent, screens * shown.width, screens * shown.height)
        .at(parent.contentToLocal(screen::middle()))
        .filled(black.withAlpha(invisibleAlpha));
}

} // namespace

void Push(Node target, Action action, Action onLongPress) {
    Pressable& pressable = pressableOf(target);
    pressable.action = std::move(action);
    pressable.onLongPress = std::move(onLongPress);
    target.onTap([](const TapEvent&) { return true; });
    // After a second `Push` the first listener still holds 1 while the counter is 2, so it
    // swallows the touch without passing it on. Otherwise one touch would be heard twice.
    target.onTouch([&pressable, listener = ++pressable.listener](const TouchEvent& event) {
        if (listener == pressable.listener) pressable.hear(event);
        return true;
    });
}

Action pushFunc(Node target) {
    const auto* pressable = target.attached<Pressable>();
    return pressable ? pressable->action : Action();
}

void setTouchFlag(Node target, bool enabled) {
    pressableOf(target).enabled = enabled;
}

bool touchFlag(Node target) {
    const auto* pressable = target.attached<Pressable>();
    // An object that never had press state counts as enabled for as long as it lives.
    return pressable ? pressable->enabled : target.alive();
}

void setBaseScale(Node target, double xScale, double yScale) {
    pressableOf(target).baseScale = Point{xScale, yScale};
}

bool tapPushFlag() {
    return perRun<PressSlots>().animation.active();
}

Node pressUnderWay() {
    return tapPushFlag() ? perRun<PressSlots>().animated : Node{};
}

void cancelPendingLongPress() {
    // Empties the slot first. The whole press is abandoned, not just its timer, so the release
    // that follows runs no action either.
    const Node last = std::exchange(perRun<PressSlots>().pushObjPointa, {});
    if (auto* pressable = last.attached<Pressable>()) pressable->abandon();
}

void touchOff(Node target) {
    onTapped(target, {});
}

void onTapped(Node target, Action action) {
    target.onTouch([](const TouchEvent&) { return true; });
    target.onTap([action = std::move(action)](const TapEvent&) {
        if (action) action();
        return true;
    });
}

Node frontRect(Action onTap) {
    const Shape cover = newCover(stage(), 2);
    onTappedOrBack(cover, [cover, onTap = std::move(onTap)] {
        // The cover goes before the callback, so it does not lie over anything that the callback
        // opens.
        cover.remove();
        if (onTap) onTap();
    });
    return cover;
}

void setTouchOffRect() {
    const Shape cover = newCover(stage(), 1).filled(black.withAlpha(0.05)).withAlpha(0.05);
    touchOff(cover);
    after(cover, 150, [cover] { cover.remove(); });
}

Node newBlocker(Group parent) {
    const Shape cover = newCover(parent, 2);
    touchOff(cover);
    return cover;
}

} // namespace torva
