#pragma once

#include "platform/display.hpp"

/// The earlier options: two switches, for the music and for sound effects and voices. They share the saved volumes
/// "bgmVol" and "seVol" with the live options, and write only 0 or 1.
namespace torva::old {

/// The popup, on the screen's popup layer; the group holds it.
Group makeOptionWindow();

} // namespace torva::old
