/*
 * Keeps a running amount for one currency: show reads the held count and must come first, and
 * follow then adds a purchase's changes without reading it again.
 */
#include "scenes/shop/counters/tab_balance.hpp"

#include "core/game_state.hpp"
#include "scenes/shop/page_parts.hpp"

namespace torva::shop {

void TabBalance::show(Group header, int item) {
    group_ = header;
    item_ = item;
    amount_ = itemCount(item);
    draw();
}

void TabBalance::follow(const Record& newItems) {
    // Entries for other items are skipped.
    for (const Record& stack : newItems.values())
        if (stack["no"].is(item_)) amount_ += stack["add_qty"].number();
    draw();
}

void TabBalance::draw() const {
    group_.removeChildren();
    addBalance(group_, item_, amount_);
}

} // namespace torva::shop
