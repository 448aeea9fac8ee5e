/*
 * Draws one remodel board, six cells around a centre, and plays what happens when one of them is
 * bought. `setBoards` supplies the boards and must come before `build`; from then on `draw`
 * rebuilds the whole picture from `master_`, `range_` and the unit's record. A press on a buyable
 * cell leads through the question to a request; its reply is filed, marked in `master_` and
 * presented over the old drawing, after which `draw` runs again. The presentations move images
 * kept from the last drawing, so their end states are chosen to match what the next one shows.
 */
#include "old/growth/enhance/remodel_board.hpp"

#include "core/game_state.hpp"
#include "core/sound_player.hpp"
#include "old/common/data/status_type.hpp"
#include "old/common/frame/top_values.hpp"
#include "old/common/icon.hpp"
#include "old/growth/parts/squad_requests.hpp"
#include "platform/clock.hpp"
#include "platform/effect.hpp"
#include "platform/tween.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/particle.hpp"
#include "toolkit/press.hpp"
#include "toolkit/text.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>

namespace torva::old::growth {
namespace {

constexpr Color cyan = rgb(75, 229, 252);
constexpr Color green = rgb(79, 230, 111);
/// The rings' share of their pictures, so that they fit between the status rows and the foot of the screen.
constexpr double ringScale = 0.7;
constexpr std::string_view rotateTag = "rotate";
/// The board's centre, 100 below the portrait screen's centre: the state-17 guide's pointer, 90 left of and 30 below
/// the screen's centre, then stands on the first cell.
constexpr double boardY = 340;

// A cell's place, measured from the board's centre, the ending of its connector picture's name,
// and how far the connector stands from the cell towards the centre. The first cell at -90 with an
// offset of 50 has its connector at -40.
struct CellPlace {
    double x, y;
    const char* art;
    double offset;
};
// Cells 1 to 3 run down the left side and 4 to 6 down the right, so cell n is found at n - 1.
constexpr std::array<CellPlace, 6> cellPlaces{{{-90, -70, "up", 50},
                                               {-120, 0, "center", 42},
                                               {-90, 70, "bottom", 45},
                                               {90, -70, "up", 50},
                                               {120, 0, "center", 42},
                                               {90, 70, "bottom", 45}}};

/// What the server took and gave, filed even when the screen has gone before the reply came; gives the unit's record,
/// the screen's own while it stands and the unit list lacks the unit.
Record fileRemodel(const Reply& reply, const Record& pid, const Record& shown, bool here) {
    for (const Record& item : reply["new_items"].values())
        SetUserData(item);
    Record stored = USER_DATA()["partners"][pid.integer64()];
    // The screen's own record serves only while the screen stands. If it has gone and the list
    // lacks the unit, just the items and the head bar are updated.
    if (!stored.isMap() && here) stored = shown;
    // A field that is missing from the reply leaves the stored one as it was.
    if (stored.isMap())
        for (const char* field : {"status", "statusDetail", "skill_list"})
            if (reply["chara_data"][field].isCollection()) stored.set(field, reply["chara_data"][field]);
    makeGlobalMenuUpdate();
    return stored;
}

} // namespace

// Gives the place of the lowest-numbered cell that can be bought, then the centre, and nothing
// when none can be.
std::optional<Point> RemodelBoard::openCell() const {
    const int board = currentBoard(master_, range_);
    const auto place = [](int cell) {
        return Point{screen::middle().x + cellPlaces[cell - 1].x, boardY + cellPlaces[cell - 1].y};
    };
    // A refused load leaves no boards: the guide stands on the first cell, as though nothing were done, and never
    // passes on for it.
    if (!master_[std::to_string(board)].isMap()) return place(1);
    for (int cell = 1; cell <= 6; ++cell)
        if (cellBuyable(master_, board, cell)) return place(cell);
    if (cellBuyable(master_, board, centreCell)) return Point{screen::middle().x, boardY};
    return std::nullopt;
}

// A load without boards leaves the ones held before. The range goes back to the unit's own boards
// and the choice to tile 0, which is the unit itself, so the two agree.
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

// Clears and rebuilds everything, so it can run after each change. The order matters: the rings
// must exist before `drawCentre` sets them moving, and the cells lie above them. `onDrawn_` comes
// last, when the new cells are in place.
void RemodelBoard::draw() {
    board_.removeChildren();
    setImage(board_, "image/ui/common/gray_bg.png").at(screen::middle().x, 132).sized(320, 56);
    drawTiles();
    drawStatusRows();
    drawCircles();
    // The board follows from `range_`, so choosing another tile is enough to change what is drawn.
    const int board = currentBoard(master_, range_);
    const Record cells = master_[std::to_string(board)];
    drawCells(board, cells);
    drawCentre(board, cells[std::to_string(centreCell)]);
    newText(board_, fmt::format("ボード {}", board), {.size = 10, .color = cyan}).at(screen::middle().x, boardY + 96);
    if (onDrawn_) onDrawn_();
}

/// What the remodels have added to each status so far.
void RemodelBoard::drawStatusRows() {
    const Record stored = unit_.current();
    const std::vector<StatusKind>& kinds = getStatusType();
    // Entry 0 of the kinds is passed over, and a shorter table simply gives fewer rows. Entries 1
    // to 3 fill the left column and 4 to 6 the right: entry 5 lands at x = 170, y = 181.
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
    // Drawn from 4 down to 1, so the lower-numbered rings lie on top.
    for (int circle = 4; circle >= 1; --circle) {
        circles_[circle] = setImage(circles, fmt::format("image/ui/card/remodel/remodel_circle{}.png", circle));
        // The rings fit between the status rows and the foot of the screen.
        circles_[circle].scaledBy(circle == 1 ? 0.85 * ringScale : ringScale);
    }
}

// Sets the rings turning, slowly while the centre is locked and fast once it is open, when they
// also flash and a glow appears. `last` marks the final centre of the range, for which the outer
// ring keeps its full size.
void RemodelBoard::setMood(bool open, bool last) {
    // The turns never end by themselves, so those of the last drawing are stopped before new ones
    // start.
    tween::cancel(rotateTag);
    // Both tables are read by ring number. The first two entries are unused, as ring 1 doesn't
    // turn. Ring 2 takes 30 s for a round when locked and 5 s when open.
    const std::array<double, 5> slow{0, 0, 30000, 35000, 50000};
    const std::array<double, 5> fast{0, 0, 5000, 3500, 8000};
    for (int circle = 2; circle <= 4; ++circle) {
        const Image image = circles_[circle];
        tween::to(image, {.time = open ? fast[circle] : slow[circle],
                          .rotation = image.rotation() + (circle == 3 ? -360.0 : 360.0),
                          .iterations = forever,
                          .tag = std::string(rotateTag)});
    }
    if (!open) return;
    for (int circle = 1; circle <= 4; ++circle)
        flashing(circles_[circle], 5000, 1);
    const Image inner = circles_[1];
    repeatMotionB(inner, 2500, {.xScale = inner.xScale() * 1.2, .yScale = inner.yScale() * 1.2});
    // The same 0.7 that `presentCell` shrinks the outer ring to, so the ring keeps its size when
    // the board is redrawn.
    if (!last) circles_[4].setScale(circles_[4].xScale() * 0.7, circles_[4].yScale() * 0.7);
    const Emitter glow = newParticle(board_, "image/effect/generic1/param.json", "image/effect/generic1/texture.png");
    glow.at(screen::middle().x, boardY).scaledBy(1.5);
    // The glow is added last but belongs behind everything else on the board.
    glow.toBack();
}

void RemodelBoard::drawCells(int board, const Record& cells) {
    for (int cell = 1; cell <= 6; ++cell) {
        const CellPlace& place = cellPlaces[cell - 1];
        const Point at{screen::middle().x + place.x, boardY + place.y};
        const Record record = cells[std::to_string(cell)];
        const bool done = cellDone(record);
        // Left cells shift their connector to the right and right cells to the left, so it always
        // lies on the side of the centre.
        const double toward = place.x < 0 ? place.offset : -place.offset;
        const Image connector =
            setImage(board_, fmt::format("image/ui/card/remodel/cell_{}.png", place.art)).at(at.x + toward, at.y);
        // The connector pictures are drawn for the left side and mirrored for the right.
        if (place.x > 0) connector.setScale(-connector.xScale(), connector.yScale());
        if (done) flashing(connector, 5000, 2.5);
        setImage(board_, "image/ui/card/remodel/remodel_on1.png").at(at);
        flashing(setImage(board_, "image/ui/card/remodel/remodel_on2.png").at(at), 3000, 3);
        newParticle(board_, "image/gacha/particle/gachaSpark.json", "image/gacha/particle/spark.png")
            .at(at)
            .scaledBy(0.6);
        // The lit cell is drawn in every case, and this cover lies over it until the cell is done.
        // Opening the cover is therefore all it takes to show the cell lit.
        const Image cover = setImage(board_, "image/ui/card/remodel/remodel_off.png").at(at);
        // Closed: the iris opens it when the cell is done.
        cover.setEffect(effect::iris(0, cover.width() / std::max(1.0, cover.height()), 0.5));
        cover.setVisible(!done);
        cover.named("cell" + std::to_string(cell));
        // Kept for the presentations, which open this cover when its cell is bought and close all
        // six after the centre.
        covers_[cell] = cover;
        // Only the first gain is printed on the cell, even when there are several.
        if (const std::vector<Gain> gains = cellGains(record); !done && !gains.empty()) {
            newText(board_, gains.front().name, {.size = 8, .color = white, .outline = outlineFull}).at(at.x, at.y - 6);
            newText(board_, "+" + whole(gains.front().gain), {.size = 9, .color = green, .outline = outlineFull})
                .at(at.x, at.y + 7);
        }
        Push(cover, [this, board, cell, record] {
            // Checked at the press and not when drawn, so it goes by the state of the boards at
            // that moment.
            if (cellBuyable(master_, board, cell)) remodel(board, cell, record);
        });
    }
}

/// The centre opens once the six around it are done, and shows an emblem once it is done itself.
void RemodelBoard::drawCentre(int board, const Record& cell) {
    const Point centre{screen::middle().x, boardY};
    if (cellDone(cell)) {
        const Image emblem =
            setImage(board_, "image/ui/card/remodel/remodel_complete3.png").at(centre).scaledBy(0.8 * 1.2);
        tween::to(emblem, {.time = 60000, .rotation = 360, .iterations = forever});
        setImage(board_, "image/ui/card/remodel/remodel_complete2.png").at(centre).scaledBy(0.8);
        flashing(setImage(board_, "image/ui/card/remodel/remodel_complete1.png").at(centre).scaledBy(0.8), 5000, 5);
        newParticle(board_, "image/gacha/particle/gachaSpark.json", "image/gacha/particle/spark.png")
            .at(centre)
            .scaledBy(2);
        // A finished centre has no icon, lock or press. The handle in `lock_` then still points at
        // an image removed with the old drawing, which is why the presentations ask whether it is
        // alive.
        setMood(true, true);
        return;
    }
    const Icon icon = newIcon(board_, unit_.chara["base_no"], centre, 0).named("centre");
    const bool open = outerDone(master_, board) == 6;
    // Made even when the centre is open, though hidden, because `presentCentre` needs it to bring
    // the lock back.
    lock_ = setImage(board_, "image/ui/card/remodel/lock.png").at(centre).named("lock");
    // An amount of 1 shows the lock whole and 0 dissolves it entirely.
    lock_.setEffect(effect::dissolve(1));
    lock_.setVisible(!open);
    if (!open) {
        // The locked centre takes no press.
        const Node cover = newRect(board_, 60, 60).at(centre).withAlpha(0.01);
        touchOff(cover);
    }
    setMood(open, remodelLevel(master_, range_) >= range_.selectRankMax);
    Push(icon, [this, board, cell] {
        if (cellBuyable(master_, board, centreCell)) remodel(board, centreCell, cell);
    });
}

void RemodelBoard::drawTiles() {
    addTile(0, unit_.chara["base_no"], fmt::format("{}/{}", baseTileLevel(master_, rankMax_), rankMax_), {1, rankMax_});
    int tile = 1;
    // Only variants of this unit's base get a tile, numbered from 1 in key order. `chosenTile_`
    // keeps such a number across drawings, so the order has to stay steady.
    for (const Record& avatar : USER_DATA()["avatars"].valuesByKey()) {
        const Record role = _getMaster("roles", avatar["no"]);
        if (!role.isMap() || role["base"].integer() != unit_.chara["base_no"].integer()) continue;
        const BoardRange range = avatarBoards(role);
        addTile(tile++, avatar["no"],
                fmt::format("{}/{}", avatarTileLevel(master_, role["quality"].integer()), range.selectRankMax), range);
    }
}

void RemodelBoard::addTile(int tile, const Record& no, const std::string& level, BoardRange range) {
    const Group group = newGroup(board_).at(30 + 60.0 * tile, 132).named(fmt::format("tile{}", tile));
    setImage(group, "image/ui/base/shopBG.png").sized(50, 52);
    const Icon icon = newIcon(group, no, {0, -4}, 0).scaledBy(0.8);
    newText(group, level, {.size = 10, .color = white, .outline = outlineFull}).at(0, 20);
    // The frame marks the tile pressed, not every tile whose boards start where its boards do: the variants of
    // most qualities start at the unit's own first board.
    if (tile == chosenTile_)
        breathing(setImage(group, "image/ui/common/remodel_choice.png").sized(54, 56).named("tileChoice"), 1000, 1.04);
    // The range and the tile are set together before drawing: the first picks the board, the
    // second only the frame.
    Push(icon, [this, tile, range] {
        range_ = range;
        chosenTile_ = tile;
        draw();
    });
}

void RemodelBoard::remodel(int board, int cell, const Record& record) {
    // The answer uses the board and cell of the press, whatever has been chosen since.
    ask_({.costs = record["cost"], .remodel = true, .cell = record, .onYes = [this, board, cell] {
              const Owner visit = visit_;
              const Record pid = unit_.chara["pid"];
              // Sent for the whole run, so that what the server took is filed after the screen has gone.
              send(Owner::application(), remodelRequest(pid, board, cell), [this, visit, pid](const Reply& reply) {
                  if (!reply.ok()) {
                      // A refusal is told only while the screen stands and the server gave a text;
                      // otherwise it passes silently.
                      if (visit.alive() && !reply.errorText().empty()) makeNoticeWindow(reply.errorText());
                      return;
                  }
                  const bool here = visit.alive();
                  // `unit_` belongs to the screen, so it is read only when the visit is alive; a
                  // late reply passes an empty record instead.
                  const Record stored = fileRemodel(reply, pid, here ? unit_.chara : Record{}, here);
                  if (here) showRemodelled(reply, stored);
              });
          }});
}

void RemodelBoard::showRemodelled(const Reply& reply, const Record& unit) {
    const Record done = reply["cellData"];
    // Marked before anything below counts, so that `outerDone`, `remodelLevel` and the next
    // drawing include the new cell.
    master_[done["board_no"].text()][done["cell_no"].text()].set("set", 1);
    unit_.chara = unit;
    if (reply["skill"].isMap() && !reply["skill"].empty())
        makeNoticeWindow("「" + _getMaster("skills", reply["skill"]["resid"])["name"].text() + "」を獲得しました！");
    const bool centre = done["cell_no"].is(centreCell);
    // True just when this cell completes the six, which unlocks the centre and earns the longer
    // presentation.
    const bool sixth = !centre && outerDone(master_, done["board_no"].integer()) == 6;
    // Touches reach nothing until the board is drawn again.
    const Node blocker = newBlocker(board_);
    // Drawn over the old rows, so the new sums show during the presentation; the next `draw`
    // clears both.
    drawStatusRows();
    if (centre) return presentCentre(remodelLevel(master_, range_) >= range_.selectRankMax, blocker);
    presentCell(done["cell_no"].integer(), sixth, blocker);
}

void RemodelBoard::presentCell(int cell, bool sixth, Node blocker) {
    sound().play("sound/card/remodel1.wav");
    const auto redraw = [this, blocker] {
        blocker.remove();
        draw();
    };
    // The number comes from the reply, so it is checked before it picks a cover. Outside 1 to 6
    // nothing moves, but the board is still redrawn.
    const Image cover = cell >= 1 && cell <= 6 ? covers_[cell] : Image{};
    if (cover.alive()) {
        cover.toFront();
        tween::to(cover, {.time = 150, .rotation = 90});
        // Swells by 2% from 150 to 250 ms and shrinks back by 350. Both targets are read now,
        // before any tween runs, so the second leads back to the starting size.
        tween::to(cover, {.time = 100, .delay = 150, .xScale = cover.xScale() * 1.02, .yScale = cover.yScale() * 1.02});
        tween::to(cover, {.time = 100, .delay = 250, .xScale = cover.xScale(), .yScale = cover.yScale()});
        // The iris is fully open at 400 ms, just before the redraw at 450 replaces the cover with
        // a lit cell.
        tween::to(cover, {.time = 200, .delay = 200, .effect = 1});
    }
    // The board is redrawn only when the movement is over, as `draw` removes the images being
    // moved.
    if (!sixth) {
        after(visit_, 450, redraw);
        return;
    }
    after(visit_, 450, [this, redraw] {
        sound().play("sound/card/remodel2.wav");
        // The endless turning would work against the quarter turns below, so it stops first.
        tween::cancel(rotateTag);
        const Image outer = circles_[4];
        // The rings turn one after another, from the outside in, for 250 ms each. The outer one
        // then shrinks until 850 ms and the lock dissolves until 1350, so the redraw at 1400 finds
        // it gone.
        tween::to(outer, {.time = 250, .rotation = outer.rotation() + 90});
        tween::to(circles_[3], {.time = 250, .delay = 250, .rotation = circles_[3].rotation() - 90});
        tween::to(circles_[2], {.time = 250, .delay = 500, .rotation = circles_[2].rotation() + 80});
        tween::to(outer, {.time = 100, .delay = 750, .xScale = outer.xScale() * 0.7, .yScale = outer.yScale() * 0.7});
        if (lock_.alive()) {
            lock_.setVisible(true);
            tween::to(lock_, {.time = 500, .delay = 850, .effect = 0});
        }
        after(visit_, 1400, redraw);
    });
}

void RemodelBoard::presentCentre(bool final, Node blocker) {
    tween::cancel(rotateTag);
    if (lock_.alive()) {
        // Made visible but fully dissolved, so nothing shows yet and it can fade in later if
        // another board follows.
        lock_.setVisible(true);
        lock_.setEffectAmount(0);
    }
    sound().play(final ? "sound/card/remodel2.wav" : "sound/card/remodel3.wav");
    const Point centre{screen::middle().x, boardY};
    const Group banner = newGroup(board_).at(centre);
    // The two halves start far off on either side, meet in the middle at 500 ms, then part by 15
    // up and down to make room for the word.
    const Image upper = setImage(banner, "image/ui/common/complete2.png").at(1000, 0);
    const Image lower = setImage(banner, "image/ui/common/complete2.png").at(-1000, 0);
    tween::to(upper, {.time = 500, .x = 0.0});
    tween::to(lower, {.time = 500, .x = 0.0});
    tween::to(upper, {.time = 250, .delay = 500, .y = -15.0});
    tween::to(lower, {.time = 250, .delay = 500, .y = 15.0});
    const Image word = setImage(banner, "image/ui/common/complete1.png");
    // Read before the height is set to 0, or there would be nothing left to scale up to.
    const double wordScale = word.yScale();
    word.setScale(word.xScale(), 0);
    word.setAlpha(0);
    tween::to(word, {.time = 250, .delay = 500, .yScale = wordScale / 2, .alpha = 1});
    const Image outer = circles_[4];
    tween::to(outer, {.time = 100, .delay = 750, .xScale = outer.xScale() * 0.5, .yScale = outer.yScale() * 0.5});
    tween::to(circles_[2], {.time = 250, .delay = 850, .rotation = outer.rotation() - 80});
    tween::to(circles_[3], {.time = 250, .delay = 1100, .rotation = circles_[3].rotation() + 90});
    tween::to(outer, {.time = 250, .delay = 1350, .rotation = outer.rotation() - 80 - 90});
    const auto redraw = [this, blocker] {
        blocker.remove();
        draw();
    };
    if (final) {
        // These are the pictures `drawCentre` uses for a finished centre, at the same places and
        // sizes. They come to rest at rotation 0, where the redrawn ones begin, so the change at
        // 2900 ms doesn't jump.
        const Image two = setImage(board_, "image/ui/card/remodel/remodel_complete2.png").at(centre).scaledBy(0.8);
        const Image three =
            setImage(board_, "image/ui/card/remodel/remodel_complete3.png").at(centre).scaledBy(0.8 * 1.2);
        const Image one = setImage(board_, "image/ui/card/remodel/remodel_complete1.png").at(centre).scaledBy(0.8);
        two.setRotation(45);
        three.setRotation(90);
        three.setAlpha(0);
        one.setAlpha(0);
        tween::to(two, {.time = 250, .delay = 1350 + 100, .rotation = -135});
        // The three turns follow each other with 10 ms between them: 1450 to 1700, 1710 to 1960
        // and 1970 to 2220 ms.
        tween::to(two, {.time = 250, .delay = 1600 + 110, .rotation = 90});
        tween::to(two, {.time = 250, .delay = 1850 + 120, .rotation = 0});
        tween::to(three, {.time = 250, .delay = 1350 + 100, .rotation = 0, .alpha = 1});
        // Fades in from 2600 to 2850 ms, which leaves it complete just before the redraw.
        tween::to(one, {.time = 250, .delay = 2100 + 500, .alpha = 1});
        after(visit_, 2900, redraw);
        return;
    }
    for (int cell = 1; cell <= 6; ++cell)
        if (const Image cover = covers_[cell]; cover.alive()) {
            // Covers of done cells are hidden, so each is first shown fully open, which looks no
            // different, and then closes from 1600 to 1800 ms.
            cover.setVisible(true);
            cover.setEffectAmount(1);
            tween::to(cover, {.time = 200, .delay = 1600, .effect = 0});
        }
    // The lock returns after the covers, from 2100 to 2350 ms, so the board looks closed again
    // when it is redrawn at 2400.
    if (lock_.alive()) tween::to(lock_, {.time = 250, .delay = 1600 + 500, .effect = 1});
    after(visit_, 2400, redraw);
}

} // namespace torva::old::growth
