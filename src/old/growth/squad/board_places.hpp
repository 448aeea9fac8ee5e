#pragma once

#include "base/color.hpp"
#include "base/geometry.hpp"

#include <string>

#include <fmt/format.h>

/// The places of the squad board: where its slots, totals, panel, picker and heal buttons stand.
namespace torva::old::growth::board {

inline constexpr Color cyan = rgb(75, 229, 252);
/// The board's rows: the slots stand on two diagonals, the highest 65 above the screen's middle.
inline constexpr double slotsY = -65;
inline constexpr double rowStep = 34;
/// Of the figure's ten-fold scale.
inline constexpr double figureScale = 0.35;
/// The figures of the highest slots reach up to 89 above them: the title, right under the head bar, and the squad's two
/// totals stand above that, and the totals panel and a unit's details, which share one place, in the band between the
/// lowest slots' names and the picker; over a locked squad, whose picker's place is free, under the HP gauges.
inline constexpr double headY = 54;
inline constexpr double totalsY = 76;
/// The total boxes and the paging arrows beside them stand between the back button and the screen's middle and their
/// mirror images right of it.
inline constexpr double totalWidth = 88;
inline constexpr double totalHeight = 18;
inline constexpr double totalsGap = 8;
inline constexpr double panelTop = 266;
inline constexpr double lockedPanelTop = 300;
/// The panel: its caption, or the unit's name, level and fuel, on the left, and three columns of values beside it.
inline constexpr double panelHeight = 31;
inline constexpr double panelLeft = 8;
inline constexpr double columnsLeft = 96;
inline constexpr double columnStep = 74;
/// The picker's sort bar stands 14 above its top, 65 below the screen's middle.
inline constexpr double pickerTop = 319;
/// A slot's badges stand at the ends of its frame: above them they touch the names of the slots up the diagonal. The
/// lowest back slot stands so near the edge that its left badge moves in to the screen.
inline constexpr double badgeSide = 33;
/// A heal button's height over its slot. Seven below the slot, the heal button's own place, it would cover the slot's
/// name and meet the gauges of the row above, which run one below the slot (35 under a slot a row of 34 higher); so
/// it stands on the unit's legs, the least above them that clears the name and those gauges.
inline constexpr double healRise = 16;

/// The board's place of a slot, 1 to 6.
[[nodiscard]] Point slotPlace(int slot);

/// A figure of the board, as a whole number.
[[nodiscard]] inline std::string number(double value) {
    return fmt::format("{}", static_cast<long long>(value));
}

} // namespace torva::old::growth::board
