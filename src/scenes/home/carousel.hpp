#pragma once

#include "platform/node.hpp"

namespace torva::home {

struct CarouselStyle {
    Point window;    ///< The middle of the opening through which a page shows.
    Point maskScale; ///< The opening's size, in hundreds of units.
    double step = 0; ///< From one page to the next.
    Point dots;
    Point dotAnchor = anchor::center;
    std::string dotOff;
    std::string dotOn;
};

/// Draws the page of that index, counted from 0, around the group's origin.
using DrawPage = std::function<void(Group page, int index)>;

/// Pages that turn every five seconds and at a swipe, with a dot for each. It ends with the parent.
void addCarousel(Group parent, int pageCount, const CarouselStyle& style, const DrawPage& drawPage);

} // namespace torva::home
