/*
 * Releases the keyboard, on a touch's `Began` phase alone or together with switching the idle
 * timer back on.
 */
#include "old/common/frame/scene_exit.hpp"

#include "platform/device.hpp"
#include "platform/keyboard.hpp"

namespace torva::old {

void releaseOnTouch(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) keyboard::release();
}

void leaveScene() {
    keyboard::release();
    device::setIdleTimer(true);
}

} // namespace torva::old
