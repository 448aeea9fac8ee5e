/*
 * Builds the bar first, so that the balances asked for next have texts to go into.
 */
#include "old/common/frame/head_and_menu.hpp"

#include "old/common/frame/bottom_menu.hpp"
#include "old/common/frame/head_bar.hpp"
#include "old/common/frame/top_values.hpp"

namespace torva::old {

void makeHeadAndMenu(std::string_view current) {
    makeHeadBar();
    setTopValue();
    makeBottomMenu(current);
}

} // namespace torva::old
