/*
 * Moves a content group sideways under a finger and lets it glide on after the release. The touch
 * handler and the frame callback share one `Follow`: each drag step is kept there as the speed,
 * and once the touch is over the frames go on with it, smaller each time. Both paths end in
 * `clampLateral`, which keeps the content between its limits.
 */
#include "old/common/lateral_scroller.hpp"

#include "platform/clock.hpp"

#include <algorithm>
#include <cmath>

namespace torva::old {
namespace {

constexpr double dragThreshold = 15;
// The content goes three quarters of the finger's way: 20 units of drag move it 15.
constexpr double dragFactor = 0.75;
constexpr double slowest = 0.2;

struct Follow {
    LateralScroll state;
    // True from a touch's beginning until its release; moves and ends outside that span are
    // ignored.
    bool followed = false;
};

// Leaves `delta` as it is, since the last drag step becomes the speed of the glide.
void release(Follow& follow, Point at) {
    releaseFocus();
    follow.followed = false;
    follow.state.touching = false;
    follow.state.vector = at;
}

// The left edge counts as outside and the right edge as inside: an area 300 wide at x 160 takes
// touches above 10 and up to 310.
bool outsideAcross(Node area, Point at) {
    const double half = area.width() / 2;
    return at.x <= area.x() - half || at.x > area.x() + half;
}

void onMoved(Follow& follow, Node area, Group content, const TouchEvent& touch) {
    // `vector` still holds the starting point here, so the first step past the threshold covers
    // the whole way: 16 units move the content 12.
    if (std::abs(touch.position.x - touch.start.x) < dragThreshold) return;
    if (outsideAcross(area, touch.position)) return release(follow, touch.position);
    area.takeFocus();
    LateralScroll& state = follow.state;
    state.delta = {dragFactor * (touch.position.x - state.vector.x), dragFactor * (touch.position.y - state.vector.y)};
    if (content.x() > state.xTop) state.delta = {};
    content.setX(content.x() + state.delta.x);
    state.vector = touch.position;
    content.setX(clampLateral(state, content.x()));
}

} // namespace

double clampLateral(const LateralScroll& state, double contentX) {
    // `std::clamp` needs a lower bound no greater than the upper one. Where `xDown` lies above
    // `xTop`, the content stays fixed at `xTop`.
    return std::clamp(contentX, std::min(state.xDown, state.xTop), state.xTop);
}

// A speed of 10 moves the content 10 in this frame and leaves 9 for the next, with the inertia of
// 0.9.
double glideFrame(LateralScroll& state, double contentX) {
    double& speed = state.delta.x;
    if (!state.touching && (speed >= slowest || speed < -slowest)) {
        contentX += speed;
        speed *= state.inertia;
        if (speed >= -slowest && speed < slowest) speed = 0;
    }
    return clampLateral(state, contentX);
}

void setScrollLateral(Node area, Group content, std::optional<double> smallestX) {
    auto follow = std::make_shared<Follow>();
    // Worked out once, so without a given limit the content must already have its full width. A
    // width of 600 and an area at x 160 give -460.
    follow->state.xDown = smallestX.value_or(-content.width() / 2 - area.x());
    area.onTouch([follow, area, content](const TouchEvent& touch) {
        if (touch.phase == TouchPhase::Began) {
            follow->followed = true;
            follow->state.touching = true;
            follow->state.vector = touch.position;
            follow->state.delta = {};
        } else if (follow->followed && touch.phase == TouchPhase::Moved) {
            onMoved(*follow, area, content, touch);
        } else if (follow->followed && touch.phase == TouchPhase::Ended) {
            release(*follow, touch.position);
        }
        return false;
    });
    // Runs during a touch as well, when it only holds the content within its limits.
    onFrame(content, [follow, content] { content.setX(glideFrame(follow->state, content.x())); });
}

} // namespace torva::old
