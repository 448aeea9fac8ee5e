#pragma once

#include "toolkit/image.hpp"

namespace torva::old::home {

/// Scales the picture evenly until it covers the screen that shows now.
void coverScreen(Image art);

} // namespace torva::old::home
