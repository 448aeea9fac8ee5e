#pragma once

#include "core/reply.hpp"
#include "old/growth/enhance/consume_question.hpp"
#include "old/growth/enhance/enhanced_unit.hpp"
#include "old/growth/rules/enhance.hpp"
#include "toolkit/image.hpp"

#include <array>

/// The remodel page of the enhancement screen, "改造": a board of six cells around a centre, each paid after a
/// question, and a tile for the unit and each of its variants that picks whose boards are shown.
namespace torva::old::growth {

class RemodelBoard {
public:
    /// `onDrawn` runs after each drawing of the board.
    RemodelBoard(Owner visit, EnhancedUnit& unit, AskToConsume ask, Action onDrawn)
        : visit_(visit), unit_(unit), ask_(std::move(ask)), onDrawn_(std::move(onDrawn)) {}

    /// The boards and their cells as the load gave them, and the rank that the unit's base reaches.
    void setBoards(const Record& remodelingMaster, int rankMax);
    /// Builds the page on `page`.
    void build(Group page);

    /// The centre on the screen of the first cell that the board shown can remodel now, where the guide points: the
    /// first outer cell not yet done, else the centre once it is open (the first cell while no boards are loaded); none
    /// when the board holds nothing left to remodel.
    [[nodiscard]] std::optional<Point> openCell() const;

private:
    void draw();
    void drawStatusRows();
    void drawCircles();
    void drawCells(int board, const Record& cells);
    void drawCentre(int board, const Record& cell);
    void drawTiles();
    /// `tile` counts from 0, the unit's own, along the row.
    void addTile(int tile, const Record& no, const std::string& level, BoardRange range);
    void remodel(int board, int cell, const Record& record);
    /// Marks the cell, takes the unit's new record, says which skill the cell opened and plays its sound; the board is
    /// drawn again once it has played.
    void showRemodelled(const Reply& reply, const Record& unit);
    /// The board's mood: slow turns while the centre is locked; with six cells done, fast turns, flashing rings and a
    /// glow behind the centre.
    void setMood(bool open, bool last);
    /// The cover of a cell just done opens; the sixth also turns the rings and dissolves the lock.
    void presentCell(int cell, bool sixth, Node blocker);
    /// The banner of a board completed; the last board's emblem assembles, another board's covers close again.
    void presentCentre(bool final, Node blocker);

    Owner visit_;
    EnhancedUnit& unit_;
    AskToConsume ask_;
    Action onDrawn_;
    Record master_ = Record::map();
    BoardRange range_;
    int chosenTile_ = 0;
    int rankMax_ = 1;
    Group board_;
    /// The rings, from the innermost (1) to the outermost (4); index 0 is unused.
    std::array<Image, 5> circles_;
    std::array<Image, 7> covers_;
    Image lock_;
};

} // namespace torva::old::growth
