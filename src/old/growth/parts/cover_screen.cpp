/*
 * Scales both axes alike by the larger of the two side ratios, so no edge stays bare.
 */
#include "old/growth/parts/cover_screen.hpp"

#include "platform/display.hpp"

#include <algorithm>

namespace torva::old::growth {

void coverScreen(Image art) {
    const Size shape = screen::size();
    // 400 by 400 art on a 320 by 480 screen gets 1.2; the floor of 1.0 prevents a division by
    // zero.
    art.setScale(std::max(shape.width / std::max(1.0, art.width()), shape.height / std::max(1.0, art.height())));
}

} // namespace torva::old::growth
