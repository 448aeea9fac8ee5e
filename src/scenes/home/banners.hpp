#pragma once

#include "base/record.hpp"
#include "platform/node.hpp"

namespace torva::home {

/// The carousel in the home's bottom right corner.
Group addBanners(Group parent, const std::vector<Record>& banners);

} // namespace torva::home
