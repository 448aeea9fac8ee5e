/*
 * Draws a piece's status values as a two-by-two grid and copies rows of the earlier master tables
 * into the live ones. The drawing reads only the record and bonus it is given, while the lending
 * writes into the shared master data, where later lookups find the row.
 */
#include "old/growth/outfit/equipped_cells.hpp"

#include "core/game_state.hpp"
#include "toolkit/digits.hpp"
#include "toolkit/text.hpp"

namespace torva::old::growth::outfit {
namespace {

/// Two cells side by side end inside their panel.
constexpr double cellWidth = 47;
constexpr double cellHeight = 13;
/// Values wider than this are squeezed.
constexpr double widestValue = 22;
constexpr double squeezedValue = 20.9;

} // namespace

void drawStatusCells(Group parent, const Record& status, Bonus bonus, Point at) {
    const std::vector<Record> rows = status.values();
    for (int cell = 0; cell < 4; ++cell) {
        // Cells fill row by row: cell 3 lies in column 1, row 1, so 47 right of and 13 below `at`.
        const Point place{at.x + (cell % 2) * cellWidth, at.y + (cell / 2) * cellHeight};
        const Group box = newGroup(parent).at(place);
        newRect(box, cellWidth - 3, cellHeight - 2).filled(rgb(0, 0, 0, 110)).anchored(anchor::left);
        // The plate is already drawn here, so a piece with two rows still shows four plates.
        if (cell >= static_cast<int>(rows.size())) continue;
        const Record& row = rows[cell];
        newText(box, statusLabel(row["type"].text()), {.size = 7, .color = rgb(75, 229, 252)})
            .anchored(anchor::left)
            .at(2, 0);
        const Group value = newGroup(box).at(cellWidth - 5, 0);
        drawNumOld(value, Record(shownValue(row, bonus).integer64()),
                   {.align = Align::Left, .prefix = "d_", .step = 6, .scale = 0.2});
        // A value 30 wide gets an x scale of 20.9 / 30, about 0.7; its height stays.
        if (value.width() > widestValue) value.setXScale(squeezedValue / value.width());
    }
}

void lendEarlierRows(const Record& resid) {
    Record& masters = DB_MASTER_DATA();
    for (const auto& [live, earlier] : {std::pair{"item_master", "items"}, std::pair{"equip_master", "equips"}}) {
        const Record row = _getMaster(earlier, resid);
        // A number that the live table already holds keeps its own row.
        if (row.isMap() && _getMaster(live).isMap() && _getMaster(live, resid).absent())
            masters.child(live).set(resid.integer64(), row);
    }
}

} // namespace torva::old::growth::outfit
