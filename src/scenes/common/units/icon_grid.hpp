#pragma once

#include "toolkit/scroll_view.hpp"

namespace torva {

struct IconGridShape {
    /// In the grid's own coordinates. The columns are centred in it.
    ControlRect area;
    Size pitch{65, 75};
    double cellScale = 1;
    double topMargin = 0;
    int columns = 5;
    ScrollBar scroll = scrollbar::normal;
};

/// Fills an empty cell around its origin. Cells are counted from 0.
using DrawGridCell = std::function<void(Group cell, int index)>;

/// A scrolling grid that keeps only the rows in sight, so its cost does not grow with its length. A cell may thus be
/// drawn many times: whatever it shows (a selection, a mark) belongs in the caller's model, not in the cell.
class IconGrid : public Chainable<IconGrid, Group> {
public:
    using Chainable::Chainable;

    /// Dead while the cell is out of sight.
    [[nodiscard]] Group cell(int index) const;
    /// Visits the cells that exist now.
    void forEachCell(const DrawGridCell& visit) const;
    /// Draws the cells in sight again, without moving.
    void redraw() const;

    /// What scrolls with the cells, behind and in front of them, and where a cell stands in both.
    [[nodiscard]] Group underlay() const;
    [[nodiscard]] Group overlay() const;
    [[nodiscard]] Point cellPosition(int index) const;

    [[nodiscard]] double scrollPosition() const;
    void scrollTo(double position) const;
};

///     grid_ = newIconGrid(host, {.area = {0, -100, 450, 245}, .pitch = {86, 100}, .cellScale = 1.5}, count,
///                         [this](Group cell, int index) { drawCell(cell, units_.shown()[index]); });
IconGrid newIconGrid(Group parent, const IconGridShape& shape, int count, DrawGridCell drawCell);

/// Shows or hides the dark square that marks a cell as one of a multiple choice.
void setCellMarked(Group cell, bool marked);

/// A word across a cell's icon, such as "装備中". Further words stand above the first, by their `line`.
void addCellLabel(Group cell, std::string_view text, int line = 0);

} // namespace torva
