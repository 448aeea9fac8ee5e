// Help pictures: a miniature of the screen that they explain, its parts numbered, and the words for each number.

#include "base/strings.hpp"
#include "tools/art/paint/sheet.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace torva::art {
namespace {

/// What a piece of the miniature is drawn as.
enum class Piece {
    HeadBar,    ///< the strip of stamina, coins and gems along the top
    BottomMenu, ///< the five buttons along the foot
    Person,     ///< a unit, drawn as a figure
    Enemy,      ///< an enemy machine
    Grid,       ///< a grid of icon tiles
    Rows,       ///< a list of rows
    Button,     ///< a button with its word
    Panel,      ///< a window or a plate, with its word
    Ring,       ///< a marker ring, or a round button with its word
    Gauge,      ///< a bar that fills
    Stars,      ///< a row of three stars
    HexRing,    ///< six hexagonal cells in a ring round a unit's tile
    Tab,        ///< a tab of a page not shown, with its word
    Entry,      ///< a round entry of the stage hub, its name on a plate across it
    Slot,       ///< an equipment slot: the piece's frame, its name and four figures
};

// A piece's place in the list is also its depth: drawMiniature paints the parts in order, so a
// later one covers an earlier one. In "battle" the last Person follows the Panel at 0.52, 0.61 and
// therefore stands on it.
struct Part {
    // Selects the branch in drawPart, which also decides whether the word is used and how the
    // box's proportions are read.
    Piece piece;
    /// Fractions of the miniature's screen.
    double x, y, width, height;
    // Left empty where nothing is to be written. Rows and Ring also change shape by it: a word
    // turns Rows into one single row, and puts text instead of a flag into a Ring. Stars, Person,
    // Enemy, Grid, BottomMenu, Gauge, HexRing and Slot ignore it.
    std::string_view word = {};
};

// The centre of a numbered disc, in the same fractions of the miniature's screen as a Part, so it
// stays on its piece at whatever size the picture is drawn.
struct Mark {
    double x, y;
};

// One layout of the table. The order of the marks is a contract with the caption: mark 0 belongs
// to the caption's second line, since the first line is the title.
struct Screen {
    // The key that the recipe's "kind" is compared with. helpKinds joins these keys with spaces,
    // so a key must not contain one.
    std::string_view kind;
    std::vector<Part> parts;
    /// Where the numbers stand, in the order of the caption's lines.
    std::vector<Mark> marks;
};

using P = Piece;

// The miniatures follow the screens' own layouts, on the portrait screen of 320 by 480.
const std::vector<Screen>& screens() {
    // Built once, on the first call, and never changed afterwards, so the pointers that findScreen
    // hands out stay valid. A square on the 2:3 screen needs a width fraction 1.5 times its height
    // fraction: the Entry of 0.375 by 0.25 is 120 by 120 on 320 by 480.
    static const std::vector<Screen> all{
        {"battle",
         {{P::HeadBar, 0, 0, 1, 0.07, "01:45"},
          {P::Stars, 0.62, 0.09, 0.34, 0.04},
          {P::Person, 0.08, 0.2, 0.14, 0.12},
          {P::Person, 0.2, 0.3, 0.14, 0.12},
          {P::Enemy, 0.64, 0.18, 0.24, 0.1},
          {P::Enemy, 0.72, 0.3, 0.24, 0.1},
          {P::Enemy, 0.6, 0.4, 0.24, 0.1},
          {P::Panel, 0.06, 0.53, 0.36, 0.07},
          {P::Button, 0.5, 0.53, 0.44, 0.07, "ボスに挑戦"},
          {P::Panel, 0.22, 0.63, 0.24, 0.1},
          {P::Panel, 0.22, 0.75, 0.24, 0.1},
          {P::Panel, 0.22, 0.87, 0.24, 0.1},
          {P::Panel, 0.52, 0.61, 0.28, 0.11},
          {P::Person, 0.56, 0.62, 0.2, 0.09},
          {P::Panel, 0.52, 0.74, 0.28, 0.11},
          {P::Panel, 0.52, 0.87, 0.28, 0.11}},
         {{0.38, 0.035}, {0.56, 0.11}, {0.16, 0.66}, {0.5, 0.53}}},
        {"stars",
         {{P::HeadBar, 0, 0, 1, 0.08, "01:45"},
          {P::Panel, 0.08, 0.16, 0.84, 0.62, "スター獲得ミッション"},
          {P::Stars, 0.14, 0.3, 0.2, 0.08},
          {P::Rows, 0.36, 0.28, 0.5, 0.4},
          {P::Button, 0.3, 0.84, 0.4, 0.1, "出撃"}},
         {{0.1, 0.3}, {0.36, 0.28}, {0.3, 0.84}}},
        {"home",
         {{P::HeadBar, 0, 0, 1, 0.08, "Lv 5"},
          {P::Panel, 0.02, 0.1, 0.44, 0.1, "プレイヤー"},
          {P::Person, 0.28, 0.24, 0.44, 0.5},
          {P::Rows, 0.8, 0.12, 0.18, 0.54},
          {P::Button, 0.04, 0.62, 0.26, 0.1, "出撃"},
          {P::BottomMenu, 0, 0.85, 1, 0.15}},
         {{0.5, 0.15}, {0.77, 0.14}, {0.34, 0.67}, {0.5, 0.82}}},
        {"squad",
         {{P::HeadBar, 0, 0, 1, 0.08},
          {P::Panel, 0.04, 0.1, 0.92, 0.08, "第1部隊"},
          {P::Person, 0.08, 0.22, 0.24, 0.22},
          {P::Person, 0.38, 0.22, 0.24, 0.22},
          {P::Person, 0.68, 0.22, 0.24, 0.22},
          {P::Grid, 0.06, 0.52, 0.88, 0.28},
          {P::BottomMenu, 0, 0.85, 1, 0.15}},
         {{0.08, 0.1}, {0.06, 0.22}, {0.06, 0.52}}},
        {"enhance",
         {{P::HeadBar, 0, 0, 1, 0.08},
          {P::Person, 0.1, 0.14, 0.5, 0.5},
          {P::Rows, 0.62, 0.16, 0.34, 0.4},
          {P::Button, 0.08, 0.7, 0.4, 0.1, "改造"},
          {P::Button, 0.52, 0.7, 0.4, 0.1, "突破"},
          {P::BottomMenu, 0, 0.85, 1, 0.15}},
         {{0.14, 0.16}, {0.08, 0.7}, {0.52, 0.7}}},
        {"data",
         {{P::HeadBar, 0, 0, 1, 0.08},
          {P::Panel, 0.04, 0.1, 0.92, 0.08, "データ"},
          {P::Grid, 0.06, 0.22, 0.88, 0.42},
          {P::Button, 0.08, 0.7, 0.4, 0.1, "変換"},
          {P::Button, 0.52, 0.7, 0.4, 0.1, "合成"},
          {P::BottomMenu, 0, 0.85, 1, 0.15}},
         {{0.08, 0.1}, {0.06, 0.22}, {0.08, 0.7}, {0.52, 0.7}}},
        {"avatar",
         {{P::HeadBar, 0, 0, 1, 0.08},
          {P::Person, 0.24, 0.12, 0.52, 0.46},
          {P::Grid, 0.06, 0.6, 0.88, 0.14},
          {P::Button, 0.3, 0.76, 0.4, 0.08, "セット"},
          {P::BottomMenu, 0, 0.87, 1, 0.13}},
         {{0.26, 0.14}, {0.06, 0.6}, {0.3, 0.76}}},
        {"remodel",
         {{P::HeadBar, 0, 0, 1, 0.08},
          {P::Panel, 0.01, 0.09, 0.14, 0.06},
          {P::Button, 0.21, 0.09, 0.3, 0.07, "改造"},
          {P::Tab, 0.5, 0.09, 0.3, 0.07, "突破"},
          {P::Ring, 0.87, 0.09, 0.1, 0.06, "?"},
          {P::Panel, 0.01, 0.21, 0.98, 0.12},
          {P::Person, 0.03, 0.215, 0.13, 0.11},
          {P::Rows, 0.06, 0.33, 0.41, 0.1},
          {P::Rows, 0.53, 0.33, 0.41, 0.1},
          {P::HexRing, 0.04, 0.49, 0.92, 0.44}},
         {{0.22, 0.56}, {0.5, 0.38}, {0.22, 0.27}}},
        {"break",
         {{P::HeadBar, 0, 0, 1, 0.08},
          {P::Person, 0.06, 0.12, 0.36, 0.4},
          {P::Rows, 0.46, 0.12, 0.5, 0.5},
          {P::Gauge, 0.08, 0.6, 0.84, 0.04},
          {P::Button, 0.3, 0.72, 0.4, 0.08, "突破"},
          {P::BottomMenu, 0, 0.87, 1, 0.13}},
         {{0.46, 0.12}, {0.08, 0.6}, {0.3, 0.72}}},
        // The unit on the left, its five slots down an arc on the right, and the window that a worn slot opens.
        {"equip",
         {{P::HeadBar, 0, 0, 1, 0.08},
          {P::Panel, 0.01, 0.09, 0.17, 0.07},
          {P::Button, 0.78, 0.1, 0.2, 0.05, "全解除"},
          {P::Person, 0.08, 0.42, 0.3, 0.26},
          {P::Slot, 0.46, 0.17, 0.47, 0.12},
          {P::Slot, 0.49, 0.3, 0.47, 0.12},
          {P::Slot, 0.51, 0.43, 0.47, 0.12},
          {P::Slot, 0.49, 0.56, 0.47, 0.12},
          {P::Slot, 0.46, 0.69, 0.47, 0.12},
          {P::Panel, 0.02, 0.7, 0.42, 0.15},
          {P::Button, 0.04, 0.795, 0.18, 0.045, "強化"},
          {P::Button, 0.24, 0.795, 0.18, 0.045, "変更"},
          {P::BottomMenu, 0, 0.86, 1, 0.14}},
         {{0.5, 0.19}, {0.06, 0.72}, {0.23, 0.75}}},
        {"training",
         {{P::HeadBar, 0, 0, 1, 0.08},
          {P::Panel, 0.04, 0.1, 0.92, 0.08, "スキル訓練"},
          {P::Rows, 0.06, 0.22, 0.88, 0.42},
          {P::Gauge, 0.1, 0.68, 0.8, 0.04},
          {P::Button, 0.3, 0.76, 0.4, 0.08, "訓練開始"},
          {P::BottomMenu, 0, 0.87, 1, 0.13}},
         {{0.06, 0.22}, {0.1, 0.68}, {0.3, 0.76}}},
        {"stage",
         {{P::HeadBar, 0, 0, 1, 0.08},
          {P::Person, 0, 0.4, 0.4, 0.44},
          {P::Entry, 0.36, 0.22, 0.375, 0.25, "メインステージ"},
          {P::Entry, 0.13, 0.59, 0.24, 0.16, "イベント"},
          {P::Entry, 0.65, 0.53, 0.24, 0.16, "デイリー"},
          {P::Entry, 0.48, 0.68, 0.24, 0.16, "派遣"},
          {P::BottomMenu, 0, 0.85, 1, 0.15}},
         {{0.4, 0.24}, {0.15, 0.6}, {0.67, 0.54}, {0.5, 0.69}}},
    };
    return all;
}

// Compares the whole key, case included, and gives a pointer into the static table, or null when
// no layout has that kind. The caller does not own the result.
const Screen* findScreen(std::string_view kind) {
    for (const Screen& screen : screens())
        if (screen.kind == kind) return &screen;
    return nullptr;
}

// Lays out and paints one help picture. The methods share nothing but the sheet; boxes and lines
// are passed from draw to the helpers, so the order of calls is set there alone.
class HelpSheet {
public:
    explicit HelpSheet(Sheet& sheet) : sheet_(sheet) {}

    // Paints from back to front: the plate first, then title, miniature, numbers and words. The
    // areas are cut from what the title leaves, and the numbers need the box that drawMiniature
    // returns.
    void draw() {
        const Box box = sheet_.area();
        drawBody(box);
        // The caption carries all the text: its first line is the title, and each further line
        // explains the number that equals its place after the title.
        const std::vector<std::string> lines = explode("\n", sheet_.caption());
        const std::string title = lines.empty() ? std::string() : lines.front();
        // With no line or only the title, the range runs from end to end and the legend is empty.
        // Without that test, begin() + 1 would step past the end of an empty vector.
        const std::vector<std::string> legend(lines.size() > 1 ? lines.begin() + 1 : lines.end(), lines.end());
        // A wide picture has less height to give, so its title takes a larger share: 600 by 400
        // gives 68, while 400 by 600 gives 60. A square picture counts as tall, here and in the
        // split below.
        const double titleHeight = box.height * (box.width > box.height ? 0.17 : 0.1);
        drawTitle(title, {box.x, box.y, box.width, titleHeight});
        const Box rest{box.x, box.y + titleHeight, box.width, box.height - titleHeight};
        // A wide picture has its miniature on the left and the words beside it; a tall one has them beneath.
        const bool wide = box.width > box.height;
        // In a tall picture each line of the legend takes 13% from the miniature, between the
        // limits 0.7 and 0.5. Two lines give 0.74, cut to 0.7; three give 0.61; four give 0.48,
        // raised to 0.5. The legend gets the rest, so the two shares always add up to 1.
        const double miniatureShare = wide ? 0.5 : std::clamp(1 - 0.13 * static_cast<double>(legend.size()), 0.5, 0.7);
        const Box miniatureArea = wide ? rest.part(0, 0, miniatureShare, 1) : rest.part(0, 0, 1, miniatureShare);
        const Box legendArea = wide ? rest.part(miniatureShare, 0, 1 - miniatureShare, 1)
                                    : rest.part(0, miniatureShare, 1, 1 - miniatureShare);
        // The miniature rarely fills its area, so the box it really took is kept: the marks are
        // fractions of that box, not of miniatureArea.
        const Box screen = drawMiniature(miniatureArea);
        // The numbers go on after the miniature is finished, outside its within block, so no piece
        // can cover them. The legend's size caps how many are drawn.
        drawMarks(screen, legend.size());
        drawLegend(legendArea, legend);
    }

private:
    void drawBody(Box box) {
        // The inset is half of the outline's width of 3, which leaves room for the outer half of
        // an outline centred on the edge.
        const Box body = box.inset(1.5);
        // The cut corners grow with the picture up to a short side of 300, where 6% reaches the
        // limit of 18.
        sheet_.chamfer(body, std::min(body.shortSide() * 0.06, 18.0));
        sheet_.fill(Ink::down(0, body.bottom(), {hex(0x1d2b3d), theme::ground}))
            .stroke(mix(theme::steel, theme::accent, 0.3), 3);
    }

    void drawTitle(const std::string& title, Box box) {
        // Both margins are taken from the height, so the side margins stay in proportion to the
        // band and do not grow with a long title bar.
        const Box band = box.inset(box.height * 0.16, box.height * 0.14);
        sheet_.box(band, band.height * 0.2)
            .fill(Ink::across(band.x, band.right(), {mix(theme::ground, theme::accent, 0.45), theme::ground}));
        // A line of 3 units along the band's lower edge. It lies over the band's fill, so it has
        // to follow it.
        sheet_.box({band.x, band.bottom() - 3, band.width, 3}).fill(theme::accent);
        sheet_.letters(title, band.inset(band.height * 0.3, band.height * 0.16), {.align = 0}).fill(theme::paper);
    }

    /// The portrait screen in a thin phone frame, as large as fits; gives the screen's box.
    Box drawMiniature(Box area) {
        const Box room = area.inset(area.shortSide() * 0.05);
        // Takes the largest 2:3 screen that fits. A room of 300 by 600 is limited by its width and
        // gives 300 by 450; one of 400 by 300 is limited by its height and gives 200 by 300.
        const double height = std::min(room.height, room.width * 1.5);
        const double width = height / 1.5;
        const Box screen{room.middleX() - width / 2, room.middleY() - height / 2, width, height};
        // The negative inset makes the frame 5 units larger on each side. The screen is painted
        // over its middle, which leaves just a rim.
        sheet_.box(screen.inset(-5), 9).fill(theme::ink).stroke(theme::steel, 2);
        sheet_.box(screen).fill(Ink::down(screen.y, screen.bottom(), {hex(0x26384d), hex(0x16202e)}));
        // drawMarks reads the same option with the same default. The two must agree, or the
        // numbers would belong to another layout than the pieces below them.
        const Screen* layout = findScreen(sheet_.recipe.text("kind", "home"));
        // The screen's box is the last shape laid down before this block, and the pieces are drawn
        // within it. A shape drawn in between would change what the block refers to.
        sheet_.within([&] {
            for (const Part& part : layout->parts)
                drawPart(part, screen.part(part.x, part.y, part.width, part.height));
        });
        return screen;
    }

    // An empty word draws nothing, so the branches of drawPart can pass a part's word on without
    // testing it. The margin follows the box's height, so a tall box loses much of its width;
    // Panel passes only a strip of itself for that reason.
    void drawWord(std::string_view word, Box box, Color color = theme::paper) {
        if (word.empty()) return;
        sheet_.letters(word, box.inset(box.height * 0.18), {}).fill(color);
    }

    // Draws one piece into a box already scaled to the miniature. Sizes inside a piece are
    // fractions of that box, with a few fixed line widths and corner radii, so pieces of one kind
    // can differ widely in proportion.
    void drawPart(const Part& part, Box box) {
        switch (part.piece) {
        case Piece::HeadBar:
            sheet_.box(box).fill(theme::ink.withAlpha(0.85));
            for (int cell = 0; cell < 3; ++cell) {
                // The three cells start at 0.04, 0.36 and 0.68 of the width and end at 0.32, 0.64
                // and 0.96, which leaves equal margins at both ends.
                const Box slot = box.part(0.04 + cell * 0.32, 0.22, 0.28, 0.56);
                sheet_.box(slot, slot.height / 2).fill(theme::steel);
                sheet_.circle(slot.x + slot.height / 2, slot.middleY(), slot.height * 0.4)
                    .fill(cell == 0   ? theme::accent
                          : cell == 1 ? theme::gold
                                      : hex(0x6fd0ff));
            }
            // The word goes into the first cell only: it ends at 0.32 like the cell, but starts at
            // 0.1 to leave the round token at the left end visible.
            drawWord(part.word, box.part(0.1, 0, 0.22, 1));
            break;
        case Piece::BottomMenu:
            sheet_.box(box).fill(theme::ink.withAlpha(0.9));
            for (int cell = 0; cell < 5; ++cell) {
                // Steps of 0.198 with buttons of 0.18 put the last one between 0.802 and 0.982,
                // close to an even margin on both sides.
                const Box button = box.part(0.01 + cell * 0.198, 0.1, 0.18, 0.8);
                // The first button is always the lit one, whichever page the miniature shows.
                sheet_.box(button, 4).fill(cell == 0 ? mix(theme::steel, theme::accent, 0.5) : theme::steel);
                // A glyph that is not found leaves a plain button, and the others are drawn as
                // usual.
                if (const Glyph* glyph = findGlyph(cell == 0   ? "home"
                                                   : cell == 1 ? "box"
                                                   : cell == 2 ? "flag"
                                                   : cell == 3 ? "person"
                                                               : "factory"))
                    drawGlyph(sheet_, *glyph, button.inset(button.width * 0.22), theme::paper);
            }
            break;
        case Piece::Person: drawGlyph(sheet_, *findGlyph("person"), box, mix(theme::mist, theme::accent, 0.25)); break;
        case Piece::Enemy: drawGlyph(sheet_, *findGlyph("tank"), box, hex(0xc8735a)); break;
        case Piece::Grid: {
            // Aims at square tiles half as high as the box. The data grid, 281.6 by 201.6 on a 320
            // by 480 screen, gives 2.79, rounded to 3 columns. The squad grid gives 4.19, rounded
            // to 4.
            const int columns = std::max(2, static_cast<int>(std::round(box.width / box.height * 2)));
            const double cell = box.width / columns;
            // The cast drops the fraction, so a partial row is left out. With 4 columns the squad
            // grid's cells are 70.4 wide in a height of 134.4, hence one row; the data grid's
            // cells of 93.9 in 201.6 make two.
            const int rows = std::max(1, static_cast<int>(box.height / cell));
            // Each tile fills 84% of its cell, with a gap of 8% on every side. Tiles whose row and
            // column add up to a multiple of 3 are tinted more strongly, which forms diagonals.
            for (int row = 0; row < rows; ++row)
                for (int column = 0; column < columns; ++column)
                    sheet_
                        .box({box.x + column * cell + cell * 0.08, box.y + row * cell + cell * 0.08, cell * 0.84,
                              cell * 0.84},
                             cell * 0.12)
                        .fill(mix(theme::steel, theme::accent, (row + column) % 3 == 0 ? 0.35 : 0.1))
                        .stroke(theme::mist.withAlpha(0.5), 1.5);
            break;
        }
        case Piece::Rows: {
            // Without a word, a row is about a fifth as high as it is wide. The remodel lists,
            // 131.2 by 48, would get 1.8 rows and are raised to two; the home list, 57.6 by 259.2,
            // gets 22.
            const int rows = part.word.empty() ? std::max(2, static_cast<int>(box.height / (box.width * 0.2))) : 1;
            const double step = box.height / rows;
            for (int row = 0; row < rows; ++row) {
                // The row takes 80% of its step, with a tenth left free above and below, so
                // neighbouring rows never touch.
                const Box line{box.x, box.y + row * step + step * 0.1, box.width, step * 0.8};
                sheet_.box(line, line.height * 0.2).fill(theme::steel.withAlpha(0.9));
                if (part.word.empty())
                    sheet_.box(line.part(0.06, 0.3, 0.6, 0.4), line.height * 0.1).fill(theme::mist.withAlpha(0.6));
            }
            drawWord(part.word, box);
            break;
        }
        case Piece::Button:
            sheet_.chamfer(box, box.height * 0.25)
                .fill(Ink::down(box.y, box.bottom(), {theme::accent, darker(theme::accent, 0.4)}));
            drawWord(part.word, box, white);
            break;
        case Piece::Panel:
            sheet_.box(box, box.shortSide() * 0.12).fill(theme::ink.withAlpha(0.7)).stroke(theme::steel, 2);
            // A panel higher than a fifth of the screen is a window and has its word as a heading
            // in its top fifth; a lower one is filled by the word. The test reads the part's
            // fraction, not the box, so the choice does not vary with the picture's size.
            drawWord(part.word, part.height > 0.2 ? box.part(0, 0, 1, 0.2) : box);
            break;
        case Piece::Ring:
            // Both radii come from the height, which keeps the ring round in a box that is wider
            // than high.
            sheet_.ellipse(box.middleX(), box.middleY(), box.height * 0.48, box.height * 0.48).stroke(theme::accent, 3);
            // A ring with a word is a round button; without one, a stage's marker.
            if (part.word.empty())
                drawGlyph(sheet_, *findGlyph("flag"), box.inset(box.width * 0.3, box.height * 0.25), theme::paper);
            else
                drawWord(part.word, box.inset(box.width * 0.1, 0));
            break;
        // The filling is fixed at 60%; the table has no field for a level.
        case Piece::Gauge:
            sheet_.box(box, box.height / 2).fill(theme::ink);
            sheet_.box(box.part(0, 0, 0.6, 1), box.height / 2).fill(theme::accent);
            break;
        case Piece::Stars:
            for (int star = 0; star < 3; ++star) {
                // The smaller limit wins, so that each star stays within its third of the width.
                // For 64 by 38.4 the radius is 10.7, from the width; for 108.8 by 19.2 it is 9.6,
                // from the height.
                const double radius = std::min(box.height * 0.5, box.width / 6);
                sheet_.star(box.x + radius + star * box.width / 3, box.middleY(), 5, radius, radius * 0.45)
                    .fill(star < 2 ? theme::gold : theme::steel);
            }
            break;
        // The rings and the tile in the middle are sized by the height, the cells by the width, so
        // the piece keeps its look only in a box of roughly the proportions used in the table.
        case Piece::HexRing: {
            const double radius = box.width * 0.11;
            const double middleX = box.middleX(), middleY = box.middleY();
            sheet_.ellipse(middleX, middleY, box.height * 0.3, box.height * 0.3).stroke(theme::accent, 2);
            sheet_.ellipse(middleX, middleY, box.height * 0.4, box.height * 0.4).stroke(theme::steel, 1.5);
            const double tile = box.height * 0.22;
            sheet_.box({middleX - tile / 2, middleY - tile / 2, tile, tile}, tile * 0.15)
                .fill(mix(theme::mist, theme::accent, 0.25))
                .stroke(theme::gold, 2);
            // Two columns of three, as the board's cells stand round the unit.
            for (int cell = 0; cell < 6; ++cell) {
                // Cells 0 to 2 form the left column and 3 to 5 the right one, each from top to
                // bottom.
                const double side = cell < 3 ? -1 : 1;
                const double row = cell % 3;
                // The middle cell of each column stands further out, which bends the two columns
                // into a ring. At 0.4 plus 0.11 times cos 30° it ends at 0.495 of the width from
                // the middle, just inside the box.
                const double x = middleX + side * box.width * (row == 1 ? 0.4 : 0.3);
                const double y = box.y + radius + row * (box.height - 2 * radius) / 2;
                // The first corner lies at 30° and the others follow in steps of 60°, so a cell
                // has a point at its top and bottom. The loop adds five corners, and close draws
                // the sixth side.
                sheet_.move(x + radius * std::cos(M_PI / 6), y + radius * std::sin(M_PI / 6));
                for (int corner = 1; corner < 6; ++corner)
                    sheet_.line(x + radius * std::cos(M_PI / 6 + corner * M_PI / 3),
                                y + radius * std::sin(M_PI / 6 + corner * M_PI / 3));
                // Cell 0, at the upper left, is lit. In "remodel" its centre falls at about 0.224,
                // 0.558 of the screen, where the first mark stands; moving the ring means moving
                // that mark too.
                sheet_.close()
                    .fill(mix(theme::steel, theme::accent, cell == 0 ? 0.6 : 0.15))
                    .stroke(theme::mist.withAlpha(0.6), 1.5);
            }
            break;
        }
        case Piece::Tab:
            sheet_.chamfer(box, box.height * 0.25).fill(theme::steel.withAlpha(0.8));
            drawWord(part.word, box, theme::mist);
            break;
        case Piece::Slot: {
            sheet_.chamfer(box, box.height * 0.2).fill(theme::ink.withAlpha(0.85)).stroke(theme::steel, 1.5);
            const Box frame = box.part(0.05, 0.15, 0.22, 0.7);
            sheet_.box(frame, frame.width * 0.1).fill(theme::steel).stroke(theme::mist.withAlpha(0.7), 1.5);
            sheet_.box(box.part(0.32, 0.14, 0.6, 0.16), 2).fill(theme::mist.withAlpha(0.55));
            // The remainder picks the column and the whole-number division the row: cells 0 and 1
            // lie above 2 and 3.
            for (int cell = 0; cell < 4; ++cell)
                sheet_.box(box.part(0.32 + (cell % 2) * 0.31, 0.4 + (cell / 2) * 0.26, 0.28, 0.2), 2)
                    .fill(mix(theme::steel, theme::accent, 0.2));
            break;
        }
        case Piece::Entry: {
            const double radius = std::min(box.width, box.height) * 0.48;
            sheet_.circle(box.middleX(), box.middleY(), radius).fill(theme::ink.withAlpha(0.85)).stroke(theme::gold, 2);
            sheet_.circle(box.middleX(), box.middleY(), radius * 0.75).stroke(theme::accent, 2);
            // The plate is 2.2 radii wide, so it juts out a tenth of a radius on each side of the
            // circle.
            const Box plate{box.middleX() - radius * 1.1, box.middleY() - radius * 0.3, radius * 2.2, radius * 0.6};
            sheet_.chamfer(plate, plate.height * 0.3).fill(mix(theme::steel, theme::accent, 0.5));
            sheet_.letters(part.word, plate.inset(plate.height * 0.12), {}).fill(white);
            break;
        }
        }
    }

    // The number sits in a square of 1.4 radii, about the largest that fits inside a circle. The
    // dark disc beneath, 2.5 units larger, sets the gold one off from any background.
    void drawNumber(double x, double y, double radius, std::size_t number) {
        sheet_.circle(x, y, radius + 2.5).fill(theme::ink);
        sheet_.circle(x, y, radius).fill(theme::gold);
        sheet_.letters(std::to_string(number), {x - radius * 0.7, y - radius * 0.7, radius * 1.4, radius * 1.4})
            .fill(theme::ink);
    }

    void drawMarks(Box screen, std::size_t count) {
        const Screen* layout = findScreen(sheet_.recipe.text("kind", "home"));
        // The minimum of 9 takes over on screens narrower than about 138 units, where 6.5% would
        // make the digits too small.
        const double radius = std::max(screen.width * 0.065, 9.0);
        // Stops at the shorter of the two lists. With two legend lines, "home" shows marks 1 and 2
        // of its four, so no number appears without its words.
        for (std::size_t at = 0; at < std::min(count, layout->marks.size()); ++at) {
            const Mark& mark = layout->marks[at];
            drawNumber(screen.x + mark.x * screen.width, screen.y + mark.y * screen.height, radius, at + 1);
        }
    }

    void drawLegend(Box area, const std::vector<std::string>& lines) {
        // Leaves before the height is divided by the number of lines, which would be zero here.
        if (lines.empty()) return;
        const Box room = area.inset(area.width * 0.05, area.height * 0.04);
        // The lines share the height, but none gets more than the "size" option, or a fifth of the
        // width without it. Three lines in a room of 200 by 300 get 40 each, not 100, and the rest
        // stays free below them.
        const double step =
            std::min(room.height / static_cast<double>(lines.size()), sheet_.recipe.number("size", room.width * 0.2));
        const double radius = step * 0.3;
        for (std::size_t at = 0; at < lines.size(); ++at) {
            const double y = room.y + step * static_cast<double>(at);
            drawNumber(room.x + radius + 2, y + step / 2, radius, at + 1);
            // The words start 0.9 of a step from the left: the disc's diameter of 0.6 and a gap of
            // 0.3. The same amount is taken off the width, so the box still ends at the room's
            // right edge.
            const Box words{room.x + radius * 2 + step * 0.3, y + step * 0.12, room.width - radius * 2 - step * 0.3,
                            step * 0.76};
            sheet_.letters(lines[at], words, {.align = 0}).fill(theme::paper);
        }
    }

    // Borrowed, not owned; the sheet must outlive this object, which drawHelp ensures by using it
    // for a single call.
    Sheet& sheet_;
};

// Gives the style table a plain function to list; the object lives only for this one picture.
void drawHelp(Sheet& sheet) {
    HelpSheet(sheet).draw();
}

// Builds the list from the layouts themselves, in table order, so a new screen is announced
// without a second edit. The result starts with "battle stars home".
std::string helpKinds() {
    std::string kinds;
    for (const Screen& screen : screens())
        kinds += fmt::format("{}{}", kinds.empty() ? "" : " ", screen.kind);
    return kinds;
}

} // namespace

std::span<const ImageStyle> helpStyles() {
    // Both objects are static because the returned span points into the array. The text comes
    // first since the style is built from it.
    static const std::string kinds = helpKinds();
    static const ImageStyle styles[] = {{"help", drawHelp, kinds}};
    return styles;
}

} // namespace torva::art
