#include "scenes/common/guide/pointer.hpp"

#include "core/layers.hpp"
#include "platform/input.hpp"
#include "platform/runtime.hpp"
#include "platform/tween.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/press.hpp"

namespace torva {
namespace {

constexpr Point fingerFromHole{-24, 28};
/// The finger's place is its heel: the tip reaches some 40 units ahead of it, which the guides' places count on.
constexpr Point heelToCentre{18, -18};
/// Unturned, the tip reaches 30 across and 32 up from the heel.
constexpr Point heelToTip{30, -32};

/// Where the finger's tip rests, in its parent's coordinates.
struct FingerTip {
    Point inParent;
};

struct ShownPointer {
    Group group;
    bool questionStands = false; ///< The back key's question to quit stands over it.
    bool pressRuns = false;      ///< It waits for a press that was under way as it came.

    void show() const { group.setVisible(!questionStands && !pressRuns); }
};

/// A veil that comes while a press on a control that it covers is under way lets the press have its way first: it
/// stays out of sight, taking no touch, until the press's action has run, and while a window that the action opened
/// stands (a way back newer than the screen's, looked for while the window comes in), so that the window keeps its
/// ways to close. Then it comes.
class PressWait {
public:
    explicit PressWait(Group veil) : veil_(veil) {
        perRun<ShownPointer>().pressRuns = true;
        perRun<ShownPointer>().show();
        before_ = newestWayBack();
        frames_ = onFrame(veil, [this] { check(); });
    }

private:
    /// A window's backdrop may come in from out of sight.
    static constexpr double windowComesIn = 300;

    void check() {
        if (pressUnderWay().alive()) return;
        if (!actionRunAt_) actionRunAt_ = elapsedMs();
        if (!window_) {
            if (const std::optional<WayBack> now = newestWayBack(); now && !(before_ && now->node == before_->node))
                window_ = now->node;
        }
        if (window_ ? window_->alive() : elapsedMs() - *actionRunAt_ < windowComesIn) return;
        frames_.cancel();
        if (!(perRun<ShownPointer>().group == veil_)) return;
        perRun<ShownPointer>().pressRuns = false;
        perRun<ShownPointer>().show();
    }

    Group veil_;
    std::optional<WayBack> before_;
    std::optional<Node> window_;
    std::optional<double> actionRunAt_;
    Timer frames_;
};

} // namespace

Image newGuideFinger(Group parent, const GuideFinger& finger) {
    const auto sign = [&](FingerFlip axis) { return finger.flip == axis || finger.flip == FingerFlip::Both ? -1 : 1; };
    const double xSign = sign(FingerFlip::Horizontal);
    const double ySign = sign(FingerFlip::Vertical);
    const Image image = setImage(parent, "image/ui/Search_tap_finger.png");
    const Transform placing = Transform::of(finger.position, finger.rotation, xSign, ySign);
    image.at(placing.apply(heelToCentre)).scaledBy(xSign, ySign).rotated(finger.rotation);
    image.attach<FingerTip>(placing.apply(heelToTip));

    const Point ahead = placing.apply(heelToCentre + Point{3, -3});
    repeatMotionB(image, 1000, {.x = ahead.x, .y = ahead.y, .alpha = 0.5});
    return image;
}

std::optional<Point> guideFingerTip(Node image) {
    const FingerTip* tip = image.attached<FingerTip>();
    if (!tip) return std::nullopt;
    return image.parent().localToContent(tip->inParent);
}

Group makeTutoPointCiecle(const TutoPointer& pointer) {
    removeTutoPointer();
    perRun<ShownPointer>() = {};
    const Group group = perRun<ShownPointer>().group = newGroup(layers().now_front).named("tutoPointer");
    tween::protect(group);

    const Group veil = newGroup(group);
    newRect(veil, 2 * screen::width, 2 * screen::height).at(screen::center).filled(black).withAlpha(0.67);
    touchOff(veil);
    veil.setMask({.path = "image/mask/" + pointer.mask + ".png",
                  .position = pointer.hole,
                  .xScale = pointer.xScale,
                  .yScale = pointer.yScale.value_or(pointer.xScale),
                  .showOutside = true});

    const Point beside = pointer.hole + fingerFromHole;
    newGuideFinger(group, {.position = {pointer.fingerX.value_or(beside.x), pointer.fingerY.value_or(beside.y)},
                           .rotation = pointer.rotation,
                           .flip = pointer.flip});
    if (const Node pressed = pressUnderWay(); pressed.alive() && !tapWouldReach(pressed.id()))
        group.attach<PressWait>(group);
    return group;
}

void removeTutoPointer() {
    perRun<ShownPointer>().group.remove();
}

bool tutorialPointerShows() {
    return perRun<ShownPointer>().group.alive();
}

void setTutorialPointerHidden(bool hidden) {
    perRun<ShownPointer>().questionStands = hidden;
    perRun<ShownPointer>().show();
}

bool tutorialPointerOn(Node window) {
    const Group pointer = perRun<ShownPointer>().group;
    if (!pointer.alive() || !window.alive()) return false;
    const Group layer = pointer.parent();
    Node top = window;
    while (top.alive() && top.parent().alive() && !(top.parent() == layer))
        top = top.parent();
    if (!(top.parent() == layer)) return false;
    // Of two children, the later one is drawn in front.
    bool windowSeen = false;
    for (const Node child : layer.children()) {
        if (child == top) windowSeen = true;
        if (child == pointer) return windowSeen;
    }
    return false;
}

} // namespace torva
