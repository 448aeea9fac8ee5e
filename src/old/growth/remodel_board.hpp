#pragma once

#include "core/reply.hpp"
#include "old/growth/consume_question.hpp"
#include "old/growth/enhanced_unit.hpp"
#include "old/growth/rules/enhance.hpp"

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

    /// The first cell's centre on the screen, where the guide points.
    [[nodiscard]] static Point firstCell();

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

    Owner visit_;
    EnhancedUnit& unit_;
    AskToConsume ask_;
    Action onDrawn_;
    Record master_ = Record::map();
    BoardRange range_;
    int chosenTile_ = 0;
    int rankMax_ = 1;
    Group board_;
};

} // namespace torva::old::growth
