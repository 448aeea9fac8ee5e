/*
 * Fits a picture over the whole screen, keeping its proportions.
 */
#include "old/home/parts/cover_screen.hpp"

#include "platform/display.hpp"

#include <algorithm>

namespace torva::old::home {

void coverScreen(Image art) {
    const Size shown = screen::size();
    if (art.width() <= 0 || art.height() <= 0) return;
    // The larger ratio wins: a 100 by 100 picture on a 300 by 200 screen grows threefold and
    // overflows in height.
    const double factor =
        std::max(shown.width / (art.width() * art.xScale()), shown.height / (art.height() * art.yScale()));
    art.withScale(art.xScale() * factor, art.yScale() * factor);
}

} // namespace torva::old::home
