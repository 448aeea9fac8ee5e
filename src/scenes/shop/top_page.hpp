#pragma once

#include "platform/node.hpp"
#include "scenes/shop/rules/entrance.hpp"

namespace torva::shop {

/// The grid of the sub-shops' banners.
void addEntries(Group page, const std::vector<Entry>& entries, const Record& badges,
                const std::function<void(Page)>& onOpen);

} // namespace torva::shop
