/*
 * Draws a long grid while holding groups only for the cells near the view. The state sits on the
 * grid's own group, and the public methods look it up on every call, falling back to an empty
 * value or no action when there is none. A frame callback turns the scroll position into a range
 * of indexes, removes the cells outside it and has the caller draw the ones that are new. Jumping
 * and redrawing go through the same step, so the cells are right as soon as those calls return.
 */
#include "scenes/common/units/icon_grid.hpp"

#include "base/numbers.hpp"
#include "platform/clock.hpp"
#include "toolkit/icon.hpp"
#include "toolkit/text.hpp"

#include <algorithm>
#include <map>

namespace torva {
namespace {

/// The scroll view lowers its content by this much.
constexpr double scrollViewInset = 5;

class GridState {
public:
    GridState(Group root, const IconGridShape& shape, int count, DrawGridCell drawCell)
        : shape_(shape), count_(count), drawCell_(std::move(drawCell)) {
        const Group content = newGroup(root).at(shape.area.x, shape.area.top - scrollViewInset);
        // Rounds up, so a part-filled last row gets its full height: 11 cells in 5 columns give
        // (11 + 4) / 5 = 3 rows. `columns` must not be 0.
        const int rows = (count + shape.columns - 1) / shape.columns;
        // The scroll view takes its range from the content's height, which the few living cells do not give.
        newRect(content, 1, shape.topMargin + rows * shape.pitch.height).anchored(anchor::top).filled(transparent);
        // These three groups are made in stacking order, so the cells stay between the two layers
        // however often they are replaced.
        underlay = newGroup(content);
        cellLayer_ = newGroup(content);
        overlay = newGroup(content);
        view = sc::set({.group = content, .maskGroup = root, .controlRect = shape.area, .scroll = shape.scroll});
        // The callback keeps `this`, so the state must stay at one address for as long as the root
        // runs it.
        onFrame(root, [this] { followScroll(); });
    }

    // With 5 columns and a pitch of 65 by 75, column 0 stands at (0 - 2) * 65 = -130, column 4 at
    // 130, and the centre of row 0 lies 37.5 below the top margin.
    [[nodiscard]] Point positionOf(int index) const {
        const int row = index / shape_.columns;
        const int column = index % shape_.columns;
        return {(column - (shape_.columns - 1) / 2.0) * shape_.pitch.width,
                shape_.topMargin + (row + 0.5) * shape_.pitch.height};
    }

    // With a height of 245, a pitch of 100, 5 columns and no margin, a position of 250 gives top =
    // 2.5. The first row is floor(2.0) = 2 and the last floor(5.45) = 5, so cells 10 to 29 live,
    // or fewer when the count ends sooner.
    void followScroll() {
        // Half a row of slack either way covers what a fling moves before the next frame.
        const double top = (view.getYpos() - shape_.topMargin) / shape_.pitch.height;
        // Pulling the content past its top makes `top` negative; the clamp keeps the indexes from
        // going below 0.
        const int first = std::max(floorToInt(top - 0.5), 0) * shape_.columns;
        const int lastRow = floorToInt(top + shape_.area.height / shape_.pitch.height + 0.5);
        const int end = std::min((lastRow + 1) * shape_.columns, count_);
        // The group has to be removed here, while the entry still gives its handle.
        std::erase_if(cells, [&](const auto& entry) {
            const bool gone = entry.first < first || entry.first >= end;
            if (gone) entry.second.remove();
            return gone;
        });
        for (int index = first; index < end; ++index)
            if (!cells.contains(index)) addCell(index);
    }

    // The map must be emptied along with the layer: followScroll draws only indexes that the map
    // lacks, so stale entries would leave the grid blank. The underlay and overlay keep their
    // contents.
    void redraw() {
        cellLayer_.removeChildren();
        cells.clear();
        followScroll();
    }

    std::map<int, Group> cells;
    Group underlay;
    Group overlay;
    ScrollView view;

private:
    void addCell(int index) {
        const Group cell = newGroup(cellLayer_).at(positionOf(index)).withScale(shape_.cellScale);
        // Entered before the callback runs, so that the callback can already find its own cell
        // through the grid. The names count from 1, the keys from 0.
        cells[index] = cell.named("cell" + std::to_string(index + 1));
        drawCell_(cell, index);
    }

    IconGridShape shape_;
    int count_;
    DrawGridCell drawCell_;
    Group cellLayer_;
};

struct CellMark {
    Shape rect;
};

} // namespace

Group IconGrid::cell(int index) const {
    const auto* state = attached<GridState>();
    return state && state->cells.contains(index) ? state->cells.at(index) : Group();
}

void IconGrid::forEachCell(const DrawGridCell& visit) const {
    const auto* state = attached<GridState>();
    if (!state) return;
    // Walks a copy, because `visit` may redraw or scroll the grid and so change the map during the
    // loop.
    for (const auto& [index, cell] : std::map(state->cells))
        visit(cell, index);
}

void IconGrid::redraw() const {
    if (auto* state = attached<GridState>()) state->redraw();
}

Group IconGrid::underlay() const {
    const auto* state = attached<GridState>();
    return state ? state->underlay : Group();
}

Group IconGrid::overlay() const {
    const auto* state = attached<GridState>();
    return state ? state->overlay : Group();
}

Point IconGrid::cellPosition(int index) const {
    const auto* state = attached<GridState>();
    return state ? state->positionOf(index) : Point();
}

double IconGrid::scrollPosition() const {
    const auto* state = attached<GridState>();
    return state ? state->view.getYpos() : 0;
}

void IconGrid::scrollTo(double position) const {
    auto* state = attached<GridState>();
    if (!state) return;
    state->view.setYpos(position, 0);
    // Without this the cells at the new position would not exist until the next frame.
    state->followScroll();
}

IconGrid newIconGrid(Group parent, const IconGridShape& shape, int count, DrawGridCell drawCell) {
    const IconGrid grid(newGroup(parent).id());
    // The first cells are drawn after the state is attached, not in its constructor, so a callback
    // that asks the grid for something finds it.
    if (grid.alive()) grid.attach<GridState>(grid, shape, count, std::move(drawCell)).followScroll();
    return grid;
}

// The square is made on the first marking and then only shown or hidden. A redrawn cell is a new
// group without one, so the drawing code has to mark it again.
void setCellMarked(Group cell, bool marked) {
    if (const auto* mark = cell.attached<CellMark>())
        mark->rect.setVisible(marked);
    else if (marked)
        cell.attach<CellMark>(CellMark{newRect(cell, iconSize, iconSize).filled(black.withAlpha(0.8)).named("rect")});
}

void addCellLabel(Group cell, std::string_view text, int line) {
    if (text.empty()) return;
    const double y = 2 - 12.0 * line;
    newRect(cell, iconSize, 11).at(0, y).filled(black.withAlpha(0.65));
    newText(cell, text, {.size = 8, .color = rgb(255, 220, 110)}).at(0, y).fitWidth(iconSize - 2);
}

} // namespace torva
