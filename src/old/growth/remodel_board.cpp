/*
 * Draws the remodel page and buys its cells. A tile press or a finished purchase changes the state
 * (`range_`, `chosenTile_`, `master_`, the unit) and then calls `draw`, which clears the board
 * group and rebuilds it from that state. A cell press passes `cellBuyable`, the consume question
 * and the request; the reply is filed in the user data first and shown on the page only if the
 * visit still lasts. `setBoards` belongs before `build`, since otherwise the drawing works on an
 * empty map and a rank of 1.
 */
#include "old/growth/remodel_board.hpp"

#include "core/game_state.hpp"
#include "core/sound_player.hpp"
#include "old/common/data/status_type.hpp"
#include "old/common/frame/top_values.hpp"
#include "old/common/icon.hpp"
#include "old/growth/squad_requests.hpp"
#include "platform/clock.hpp"
#include "platform/tween.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/press.hpp"
#include "toolkit/text.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>

namespace torva::old::growth {
namespace {

constexpr Color cyan = rgb(75, 229, 252);
constexpr Color green = rgb(79, 230, 111);
/// The board's centre, 100 below the portrait screen's centre: the state-17 guide's pointer, 90 left of and 30 below
/// the screen's centre, then stands on the first cell.
constexpr double boardY = 340;

// A cell's place relative to the board's centre, the art of its connector, and how far the
// connector is shifted from the cell toward the centre.
struct CellPlace {
    double x, y;
    const char* art;
    double offset;
};
// Cells 1 to 3 run down the left side and 4 to 6 down the right; cell n stands at index n - 1, so
// the order must match the server's cell numbers.
constexpr std::array<CellPlace, 6> cellPlaces{{{-90, -70, "up", 50},
                                               {-120, 0, "center", 42},
                                               {-90, 70, "bottom", 45},
                                               {90, -70, "up", 50},
                                               {120, 0, "center", 42},
                                               {90, 70, "bottom", 45}}};

/// What the server took and gave, filed even when the screen has gone before the reply came; gives the unit's record,
/// the screen's own while it stands and the unit list lacks the unit.
Record fileRemodel(const Reply& reply, const Record& pid, const Record& shown, bool here) {
    // The items are filed before anything is asked about the unit, so they count even when the
    // unit is not found.
    for (const Record& item : reply["new_items"].values())
        SetUserData(item);
    Record stored = USER_DATA()["partners"][pid.integer64()];
    if (!stored.isMap() && here) stored = shown;
    // A field replaces the stored one only if the reply brings it as a collection; a reply without
    // `skill_list` leaves the former skills in place.
    if (stored.isMap())
        for (const char* field : {"status", "statusDetail", "skill_list"})
            if (reply["chara_data"][field].isCollection()) stored.set(field, reply["chara_data"][field]);
    // Comes after the items are filed, and runs even if the page has gone.
    setTopValue();
    return stored;
}

} // namespace

// Static, so the guide can ask for the place without a board. It is 90 left of the middle at y
// 270, that is 340 - 70.
Point RemodelBoard::firstCell() {
    return {screen::middle().x + cellPlaces[0].x, boardY + cellPlaces[0].y};
}

// A master that is not a map leaves the former boards as they are, but the range and the chosen
// tile go back to the unit's own in either case.
void RemodelBoard::setBoards(const Record& remodelingMaster, int rankMax) {
    if (remodelingMaster.isMap()) master_ = remodelingMaster;
    rankMax_ = rankMax;
    range_ = {1, rankMax_};
    chosenTile_ = 0;
}

void RemodelBoard::build(Group page) {
    board_ = newGroup(page);
    draw();
}

void RemodelBoard::draw() {
    // Everything below is made anew on each drawing, so an image or group kept from the former one
    // must not be used afterwards.
    board_.removeChildren();
    setImage(board_, "image/ui/common/gray_bg.png").at(screen::middle().x, 132).sized(320, 56);
    drawTiles();
    drawStatusRows();
    drawCircles();
    // The first board still open, if boards are completed in order: with a range of five from
    // board 1 and two complete, this is board 3. With all five complete it stays at 5.
    const int board = currentBoard(master_, range_);
    const Record cells = master_[std::to_string(board)];
    drawCells(board, cells);
    drawCentre(board, cells[std::to_string(centreCell)]);
    newText(board_, fmt::format("ボード {}", board), {.size = 10, .color = cyan}).at(screen::middle().x, boardY + 96);
    // Runs last, so the callback finds the new cells, tiles and centre in place.
    if (onDrawn_) onDrawn_();
}

/// What the remodels have added to each status so far.
void RemodelBoard::drawStatusRows() {
    const Record stored = unit_.current();
    const std::vector<StatusKind>& kinds = getStatusType();
    // Entry 0 of the vocabulary is skipped. Entries 1 to 3 fill the left column and 4 to 6 the
    // right; entry 5, for example, lands at x 170 and y 166 + 15 = 181. The second bound guards a
    // shorter vocabulary.
    for (std::size_t index = 1; index < 7 && index < kinds.size(); ++index) {
        const double x = index <= 3 ? 20 : 170;
        // Above the first row of cells, whose points reach up to the rows.
        const double y = 166 + 15.0 * ((index - 1) % 3);
        const Image row = setImage(board_, "image/ui/card/card_status.png").at(x + 65, y).sized(130, 14);
        flashing(row, 2000);
        newText(board_, kinds[index].name, {.size = 10, .color = cyan}).anchored(anchor::left).at(x + 4, y);
        newText(board_, "+" + whole(stored["statusDetail"]["remodelStatus"][kinds[index].type].number()),
                {.size = 10, .color = white})
            .anchored(anchor::right)
            .at(x + 126, y);
    }
}

void RemodelBoard::drawCircles() {
    const Group circles = newGroup(board_).at(screen::middle().x, boardY);
    // Made from ring 4 down to ring 1. Ring 1 stands still at a scale of 0.595, while the others
    // turn without end at different speeds, ring 3 against the rest.
    for (int circle = 4; circle >= 1; --circle) {
        const Image image = setImage(circles, fmt::format("image/ui/card/remodel/remodel_circle{}.png", circle));
        // The rings fit between the status rows and the foot of the screen.
        image.scaledBy(circle == 1 ? 0.85 * 0.7 : 0.7);
        if (circle > 1)
            tween::to(image, {.time = circle == 4   ? 50000.0
                                      : circle == 3 ? 35000.0
                                                    : 30000.0,
                              .rotation = circle == 3 ? -360.0 : 360.0,
                              .iterations = forever});
    }
}

void RemodelBoard::drawCells(int board, const Record& cells) {
    for (int cell = 1; cell <= 6; ++cell) {
        const CellPlace& place = cellPlaces[cell - 1];
        const Point at{screen::middle().x + place.x, boardY + place.y};
        const Record record = cells[std::to_string(cell)];
        const bool done = cellDone(record);
        // Shifts the connector inward from either side: the cell at -90 with offset 50 has it at
        // -40, its mirror at 90 has it at 40.
        const double toward = place.x < 0 ? place.offset : -place.offset;
        const Image connector =
            setImage(board_, fmt::format("image/ui/card/remodel/cell_{}.png", place.art)).at(at.x + toward, at.y);
        // The connector art serves the left side, so the right side flips it by a negative x
        // scale.
        if (place.x > 0) connector.setScale(-connector.xScale(), connector.yScale());
        if (done) flashing(connector, 5000);
        setImage(board_, "image/ui/card/remodel/remodel_on1.png").at(at);
        flashing(setImage(board_, "image/ui/card/remodel/remodel_on2.png").at(at), 3000);
        // The cover lies on the lit images and is hidden once the cell is done, which lets them
        // show. It also carries the press and the name "cell1" to "cell6".
        const Image cover = setImage(board_, "image/ui/card/remodel/remodel_off.png").at(at);
        cover.setVisible(!done);
        cover.named("cell" + std::to_string(cell));
        // Only the first gain is written on the cell, though a cell may have several; a done cell
        // shows none.
        if (const std::vector<Gain> gains = cellGains(record); !done && !gains.empty()) {
            newText(board_, gains.front().name, {.size = 8, .color = white, .outline = outlineFull}).at(at.x, at.y - 6);
            newText(board_, "+" + whole(gains.front().gain), {.size = 9, .color = green, .outline = outlineFull})
                .at(at.x, at.y + 7);
        }
        // Whether the cell may be bought is asked at the press, against the boards as they are
        // then. After a purchase the old images stand for a moment before the redraw, and a second
        // press in that time is refused here because the cell is already marked.
        Push(cover, [this, board, cell, record] {
            if (cellBuyable(master_, board, cell)) remodel(board, cell, record);
        });
    }
}

/// The centre opens once the six around it are done, and shows an emblem once it is done itself.
void RemodelBoard::drawCentre(int board, const Record& cell) {
    const Point centre{screen::middle().x, boardY};
    // `currentBoard` moves past complete boards, so when they are completed in order a done centre
    // is seen only on the last board of the range. It takes no press.
    if (cellDone(cell)) {
        const Image emblem = setImage(board_, "image/ui/card/remodel/remodel_complete3.png").at(centre).scaledBy(0.8);
        tween::to(emblem, {.time = 60000, .rotation = 360, .iterations = forever});
        setImage(board_, "image/ui/card/remodel/remodel_complete2.png").at(centre).scaledBy(0.8);
        setImage(board_, "image/ui/card/remodel/remodel_complete1.png").at(centre).scaledBy(0.8);
        return;
    }
    const Icon icon = newIcon(board_, unit_.chara["base_no"], centre, 0).named("centre");
    // The lock is only a sign: the icon takes presses either way, and `cellBuyable` turns them
    // down until all six outer cells are done.
    const bool open = outerDone(master_, board) == 6;
    if (!open) setImage(board_, "image/ui/card/remodel/lock.png").at(centre);
    Push(icon, [this, board, cell] {
        if (cellBuyable(master_, board, centreCell)) remodel(board, centreCell, cell);
    });
}

void RemodelBoard::drawTiles() {
    addTile(0, unit_.chara["base_no"], fmt::format("{}/{}", baseTileLevel(master_, rankMax_), rankMax_), {1, rankMax_});
    // Counts only the variants that get a tile, so the row has no gaps where other units' avatars
    // are passed over.
    int tile = 1;
    for (const Record& avatar : USER_DATA()["avatars"].valuesByKey()) {
        const Record role = _getMaster("roles", avatar["no"]);
        // Leaves out avatars whose role is not in the master and those that belong to another base
        // unit.
        if (!role.isMap() || role["base"].integer() != unit_.chara["base_no"].integer()) continue;
        const BoardRange range = avatarBoards(role);
        addTile(tile++, avatar["no"],
                fmt::format("{}/{}", avatarTileLevel(master_, role["quality"].integer()), range.selectRankMax), range);
    }
}

// Tiles stand 60 apart from x 30, so tile 2 is at 150. `range` is what a press on the tile will
// show, and `level` is already formatted text.
void RemodelBoard::addTile(int tile, const Record& no, const std::string& level, BoardRange range) {
    const Group group = newGroup(board_).at(30 + 60.0 * tile, 132).named(fmt::format("tile{}", tile));
    setImage(group, "image/ui/base/shopBG.png").sized(50, 52);
    const Icon icon = newIcon(group, no, {0, -4}, 0).scaledBy(0.8);
    newText(group, level, {.size = 10, .color = white, .outline = outlineFull}).at(0, 20);
    // The frame marks the tile pressed, not every tile whose boards start where its boards do: the variants of
    // most qualities start at the unit's own first board.
    if (tile == chosenTile_)
        breathing(setImage(group, "image/ui/common/remodel_choice.png").sized(54, 56).named("tileChoice"), 1000, 1.04);
    // Both values must be set before `draw`, which takes the board from the range and the frame
    // from the tile number.
    Push(icon, [this, tile, range] {
        range_ = range;
        chosenTile_ = tile;
        draw();
    });
}

// Asks first and sends only on yes; the cell's record goes to the question for its cost and its
// contents.
void RemodelBoard::remodel(int board, int cell, const Record& record) {
    ask_({.costs = record["cost"], .remodel = true, .cell = record, .onYes = [this, board, cell] {
              // The visit and the unit's id are copied here because the board may be gone when the
              // reply comes. The reply handler touches `this` only after `visit` has proved alive.
              const Owner visit = visit_;
              const Record pid = unit_.chara["pid"];
              // Sent for the whole run, so that what the server took is filed after the screen has gone.
              send(Owner::application(), remodelRequest(pid, board, cell), [this, visit, pid](const Reply& reply) {
                  // A refusal files nothing and leaves the board unchanged; its text is shown only
                  // to a player still on the page.
                  if (!reply.ok()) {
                      if (visit.alive() && !reply.errorText().empty()) makeNoticeWindow(reply.errorText());
                      return;
                  }
                  const bool here = visit.alive();
                  // Once the page has gone, an empty record stands in for the shown unit, so only
                  // the user data's own record can be updated.
                  const Record stored = fileRemodel(reply, pid, here ? unit_.chara : Record{}, here);
                  if (here) showRemodelled(reply, stored);
              });
          }});
}

void RemodelBoard::showRemodelled(const Reply& reply, const Record& unit) {
    const Record done = reply["cellData"];
    // Must come first: the counts below and the later redraw read `master_`, and would otherwise
    // miss the cell just bought.
    master_[done["board_no"].text()][done["cell_no"].text()].set("set", 1);
    unit_.chara = unit;
    if (reply["skill"].isMap() && !reply["skill"].empty())
        makeNoticeWindow("「" + _getMaster("skills", reply["skill"]["resid"])["name"].text() + "」を獲得しました！");
    const bool centre = done["cell_no"].is(centreCell);
    // The outer cell just bought was the last of the six, so the centre has opened; a second sound
    // is added for that.
    const bool sixth = !centre && outerDone(master_, done["board_no"].integer()) == 6;
    // The level stops at the range's count. With five boards it is 5 once four are complete, so
    // the fourth and the fifth centre both play `remodel2`, the earlier ones `remodel3`.
    sound().play(centre ? (remodelLevel(master_, range_) >= range_.selectRankMax ? "sound/card/remodel2.wav"
                                                                                 : "sound/card/remodel3.wav")
                        : "sound/card/remodel1.wav");
    if (sixth) sound().play("sound/card/remodel2.wav");
    // A centre waits 900 ms and an outer cell 450 before the new state is drawn.
    after(visit_, centre ? 900 : 450, [this] { draw(); });
}

} // namespace torva::old::growth
