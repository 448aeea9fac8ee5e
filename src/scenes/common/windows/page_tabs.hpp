#pragma once

#include "toolkit/tabs.hpp"

namespace torva {

/// A `TabGroup` whose hue-shifted tab takes no presses, so that its page is not asked for twice. The first tab starts
/// marked, without a call back; tabs are counted from 0.
TabGroup makePageTabs(const std::vector<Node>& tabs, std::function<void(int index)> onSelect);

} // namespace torva
