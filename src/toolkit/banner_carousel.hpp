#pragma once

#include "platform/node.hpp"

namespace torva {

/// An overlay above every layer that shows one banner at a time, turned by swiping; by default the gacha banners.
Group makehelp(std::vector<std::string> banners = {});

} // namespace torva
