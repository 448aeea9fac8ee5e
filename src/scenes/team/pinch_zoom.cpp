/*
 * Turns touch events into a two-finger scaling of a node, which holds the focus from the first
 * finger down to the last one up.
 */
#include "scenes/team/pinch_zoom.hpp"

#include "scenes/team/rules/pinch.hpp"

namespace torva::team {
namespace {

struct Zoom {
    Node target;
    Pinch pinch;
    Point startScale;

    void touch(const TouchEvent& event) {
        if (event.phase == TouchPhase::Began) {
            if (!pinch.held()) target.takeFocus();
            if (pinch.land(event.start)) startScale = {target.xScale(), target.yScale()};
        } else if (event.phase == TouchPhase::Moved) {
            // The ratio applies to the scale stored when `land` reported a start, not to the
            // current one, so moves don't pile up: 1.2 at a ratio of 1.5 gives 1.8.
            if (const auto ratio = pinch.move(event.start, event.position))
                target.setScale(startScale.x * *ratio, startScale.y * *ratio);
        } else if (pinch.held()) {
            pinch.lift(event.start);
            if (!pinch.held()) releaseFocus();
        }
    }
};

} // namespace

void pinchZoom(Node target) {
    target.onTouch(pinchListener(target));
}

TouchListener pinchListener(Node target) {
    // Shared, so that copies of the listener work on one state.
    return [zoom = std::make_shared<Zoom>(Zoom{.target = target})](const TouchEvent& event) {
        zoom->touch(event);
        return true;
    };
}

} // namespace torva::team
