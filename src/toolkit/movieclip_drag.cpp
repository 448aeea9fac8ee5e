/*
 * Lets a finger drag an animation: a ClipDrag attached to it hears its touches and moves it by the
 * grip taken at the press. Calling setDrag again reuses the same ClipDrag and swaps only its
 * options, so no second listener is added.
 */
#include "toolkit/movieclip.hpp"

namespace torva {
namespace {

class ClipDrag {
public:
    explicit ClipDrag(Anim target) : target_(target) {
        target.onTouch([this](const TouchEvent& event) { return hear(event); });
    }

    DragOptions options;

private:
    bool hear(const TouchEvent& event) {
        if (!options.drag) return false;
        if (event.phase == TouchPhase::Began) {
            target_.takeFocus();
            // The finger's offset within the object: a press at 110 on an object at 100 gives 10,
            // and a move to 130 then puts the object at 120.
            grip_ = event.position - target_.position();
            notify(options.onPress);
        } else if (grip_ && event.released()) {
            grip_.reset();
            releaseFocus();
            notify(options.onRelease);
        } else if (grip_) {
            const Point place = placeFor(event);
            if (!options.limitX) target_.setX(place.x);
            if (!options.limitY) target_.setY(place.y);
            notify(options.onDrag);
        }
        return true;
    }

    [[nodiscard]] Point placeFor(const TouchEvent& event) const {
        const Point travel = event.position - event.start;
        if (options.transpose) return *grip_ + Point{travel.y, -travel.x};
        const Point place = event.position - *grip_;
        if (!options.bounds) return place;
        const Bounds& box = *options.bounds;
        return {std::min(std::max(place.x, box.left), box.right), std::min(std::max(place.y, box.top), box.bottom)};
    }

    // Takes a copy, so that a callback which replaces the options does not destroy itself while it
    // runs.
    static void notify(Action callback) {
        if (callback) callback();
    }

    Anim target_;
    std::optional<Point> grip_;
};

} // namespace

void Anim::setDrag(DragOptions options) const {
    auto* drag = attached<ClipDrag>();
    (drag ? *drag : attach<ClipDrag>(*this)).options = std::move(options);
}

} // namespace torva
