#pragma once

#include "toolkit/image.hpp"

namespace torva::old::growth {

/// Scales a background so that it covers the screen's shape of the moment.
void coverScreen(Image art);

} // namespace torva::old::growth
