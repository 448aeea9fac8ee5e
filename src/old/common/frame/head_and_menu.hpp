#pragma once

#include <string_view>

namespace torva::old {

/// The frame of an earlier screen, in place of the one there: the head bar, the balances asked for afresh, and the
/// bottom menu with the button of the page `current` lit.
void makeHeadAndMenu(std::string_view current);

} // namespace torva::old
