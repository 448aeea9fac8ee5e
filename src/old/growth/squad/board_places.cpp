/*
 * Slots 1 to 3 run down the right-hand diagonal, and 4 to 6 down another 113 to its left.
 */
#include "old/growth/squad/board_places.hpp"

#include "platform/display.hpp"

namespace torva::old::growth::board {

Point slotPlace(int slot) {
    const int row = (slot - 1) % 3;
    const int column = slot <= 3 ? 0 : 1;
    return {screen::middle().x + 113 - 60.0 * row - 113.0 * column, screen::middle().y + slotsY + rowStep * row};
}

} // namespace torva::old::growth::board
