#pragma once

#include "base/record.hpp"
#include "platform/display.hpp"

/// The world chat's board: the messages as speech bubbles in a list that stands at its newest end, the author's card
/// on a tap, and a developer's delete on a long press.
namespace torva::old::home {

/// Rebuilds the board in the group, or appends the messages to what it shows. The group is the world chat's; the
/// board keeps its list in it. An append to a board never built does nothing.
void boardList(Group board, const Record& messages, const Record& developer, bool rebuild);

/// The rows that the board shows, oldest first.
[[nodiscard]] int boardRows(Group board);
/// How far the list has moved up, and where its newest end stood when the board last set it.
[[nodiscard]] double boardScroll(Group board);
[[nodiscard]] double boardNewestEnd(Group board);
/// How far the list may scroll, and the rows' heights, each with the 10 between rows, summed.
[[nodiscard]] double boardRange(Group board);
[[nodiscard]] double boardTextHeight(Group board);
/// The list's area on the screen: where it scrolls and what it shows of its rows.
[[nodiscard]] Bounds boardListArea(Group board);

} // namespace torva::old::home
