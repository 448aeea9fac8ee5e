/*
 * Makes a touch listener that moves an object with the finger, from the first touch to the
 * release.
 */
#include "toolkit/drag.hpp"

#include "platform/display.hpp"

namespace torva {

TouchListener onTouch(Node target) {
    // The grip is the finger's offset from the object, which prevents a jump at the start. It is
    // shared, so copies of the listener see the same drag.
    return [target, grip = std::make_shared<std::optional<Point>>()](const TouchEvent& event) {
        if (event.phase == TouchPhase::Began) {
            target.takeFocus();
            *grip = event.position - target.position();
        } else if (*grip && event.released()) {
            grip->reset();
            releaseFocus();
        } else if (*grip) {
            const Point wanted = event.position - **grip;
            target.setPosition({std::clamp(wanted.x, -screen::centerX, screen::centerX),
                                std::clamp(wanted.y, -screen::centerY, screen::centerY)});
        }
        return true;
    };
}

} // namespace torva
