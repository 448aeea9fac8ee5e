#pragma once

#include "platform/node.hpp"

namespace torva {

/// Shows pictures over the blurred screen, one after the other at each tap, and closes after the last.
Group makeImageRect(std::string_view path, std::vector<std::string> nextPath = {});

} // namespace torva
