#pragma once

#include "platform/input.hpp"

/// What the earlier scenes do with the keyboard and the idle timer as a touch lands and as they close.
namespace torva::old {

/// A touch that begins anywhere on the scene puts the keyboard away.
void releaseOnTouch(const TouchEvent& event);

/// Puts the keyboard away and lets the device dim again; the first step of a closing scene.
void leaveScene();

} // namespace torva::old
