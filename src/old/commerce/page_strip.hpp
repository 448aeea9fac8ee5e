#pragma once

#include "platform/node.hpp"

#include <functional>
#include <string>
#include <vector>

namespace torva::old::commerce {

struct PageStripOptions {
    Size page;
    /// The page that shows after each turn.
    std::function<void(std::size_t)> onTurn;
    /// A tap on the page that shows.
    std::function<void(std::size_t)> onTap;
};

/// Pictures side by side, one page showing, turned every 3.2 s and by a horizontal swipe of 30 units or more; a swipe
/// starts the wait again, and a turn asked for while one runs is ignored. One page neither turns nor swipes.
void addPageStrip(Group frame, const std::vector<std::string>& pictures, const PageStripOptions& options);

} // namespace torva::old::commerce
