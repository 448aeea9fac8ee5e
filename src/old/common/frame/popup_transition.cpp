/*
 * Runs a pair of tweens for a window and its backdrop, growing the window out of a point or
 * shrinking it back, under a blocker laid on the stage for that time. The entry function makes the
 * blocker and passes it to the opening or the closing half, which removes it on completion and on
 * cancelling alike. The caller's callback runs on completion only.
 */
#include "old/common/frame/popup_transition.hpp"

#include "platform/display.hpp"
#include "platform/tween.hpp"
#include "toolkit/press.hpp"

namespace torva::old {
namespace {

constexpr double pointScale = 0.1;
// The backdrop finishes ahead of the window: when the window takes 250 ms, it takes 200 ms.
constexpr double backdropShare = 0.8;

/// What a close puts back once it has run, so that the emptied layer stands ready for the next window.
struct Pose {
    Point position;
    double xScale;
    double yScale;
    double alpha;

    explicit Pose(Node node)
        : position(node.position()), xScale(node.xScale()), yScale(node.yScale()), alpha(node.alpha()) {}

    void restore(Node node) const {
        node.setPosition(position);
        node.setScale(xScale, yScale);
        node.setAlpha(alpha);
    }
};

// The window comes to rest at the origin with scale 1 and alpha 1, whatever it had before, so it
// must be a layer whose own place is 0, 0 when open.
void open(Node window, Node backdrop, Point from, double ms, Node blocker, Action done) {
    window.setPosition(from);
    window.setAlpha(0);
    window.setScale(pointScale);
    tween::to(window, {.time = ms,
                       .x = 0,
                       .y = 0,
                       .scale = 1,
                       .alpha = 1,
                       .easing = Easing::OutBack,
                       .onComplete =
                           [blocker, done] {
                               blocker.remove();
                               if (done) done();
                           },
                       .onCancel = [blocker] { blocker.remove(); }});
    backdrop.setAlpha(0.1);
    tween::to(backdrop, {.time = ms * backdropShare, .alpha = 1});
}

void close(Node window, Node backdrop, Point to, double ms, Node blocker, Action done) {
    // Read before the tweens start, since they change these very values.
    const Pose windowPose(window);
    const double backdropAlpha = backdrop.alpha();
    tween::to(window, {.time = ms,
                       .x = to.x,
                       .y = to.y,
                       .scale = pointScale,
                       .alpha = 0,
                       .easing = Easing::InBack,
                       .onComplete =
                           [window, backdrop, windowPose, backdropAlpha, blocker, done] {
                               blocker.remove();
                               // `done` runs while the window is still shrunk and transparent, so
                               // that contents it removes do not flash at full size when the pose
                               // is put back.
                               if (done) done();
                               windowPose.restore(window);
                               backdrop.setAlpha(backdropAlpha);
                           },
                       .onCancel =
                           [window, backdrop, windowPose, backdropAlpha, blocker] {
                               blocker.remove();
                               windowPose.restore(window);
                               backdrop.setAlpha(backdropAlpha);
                           }});
    tween::to(backdrop, {.time = ms * backdropShare, .alpha = 0});
}

} // namespace

void popupWindow(Node window, Node backdrop, Point from, double ms, PopupMode mode, Action done) {
    if (!window.alive()) return;
    const Node blocker = newBlocker(stage());
    // However the animation ends, the screen takes input again.
    window.onRemove([blocker] { blocker.remove(); });
    if (mode == PopupMode::Set)
        open(window, backdrop, from, ms, blocker, std::move(done));
    else
        close(window, backdrop, from, ms, blocker, std::move(done));
}

} // namespace torva::old
