/*
 * Opens many boxes on one shared stage. Icons, names and converted icons are laid out at once but
 * transparent, and timers then fade the icons in one by one. Those timers share one lifetime,
 * which a skip ends in order to go straight to the finished picture. Both ways meet in `finish`,
 * which brings up the names and the buttons' panel, allows scrolling if there is anything to
 * scroll, and lets the stage's buttons act.
 */
#include "core/settings.hpp"
#include "core/sound_player.hpp"
#include "platform/clock.hpp"
#include "platform/scroll_widget.hpp"
#include "platform/tween.hpp"
#include "scenes/common/rewards/box_stage.hpp"
#include "scenes/common/rewards/presentation.hpp"
#include "toolkit/press.hpp"

namespace torva {
namespace {

constexpr int columns = 5;
constexpr int rowsInView = 2;
constexpr Point firstSpot{-155, -40};
constexpr Size cellSize{80, 84};
/// The part of the screen in which the grid scrolls, clear of the buttons.
constexpr Bounds gridArea{-210, -82, 220, -82 + rowsInView* cellSize.height + 2};
constexpr double cellInterval = 400;
constexpr double cellFade = 300;

void fadeTo(Node target, double alpha, double time = 400, double delay = 0) {
    tween::to(target, {.time = time, .delay = delay, .alpha = alpha, .easing = Easing::InOutQuad});
}

/// The opening of all boxes of a kind, whose drops appear one by one in a grid.
class BoxGridSequence {
public:
    BoxGridSequence(Group root, const BoxOpening& opening, OnBoxExit onExit)
        : root_(root), stage_(root, opening, std::move(onExit)) {}

    void play(const BoxOpening& opening) {
        skipButton_ = newSkipButton(root_, {}, 0.8).at(210, -130).withAlpha(0);
        Push(skipButton_, [this] { skip(); });
        addPanel(opening.message);
        addGrid(opening.drops);
        // A record that is present but empty gives no cells, so there is nothing to time; the skip
        // clears the box and finishes without the fade's wait.
        if (cells_.empty()) return skip();

        fadeTo(skipButton_, 1, 400, BoxStage::fadeTime);
        // Counting starts as the box begins to fade. Three cells are revealed at 1500, 1900 and
        // 2300, and `finish` runs at 2600, when the last icon has faded in.
        double time = BoxStage::fadeTime;
        for (const Cell& cell : cells_)
            after(reveals_, time += cellInterval, [this, cell] { reveal(cell); });
        after(reveals_, time + cellFade, [this] { finish(); });
    }

private:
    struct Cell {
        Icon icon;
        Point spot;
        int row = 0;
        bool converted = false;
    };

    void addPanel(std::string_view message) {
        panel_ = newGroup(root_).at(0, 20).withAlpha(0);
        newText(panel_, message, {.size = 12, .outline = outlineFull}).at(0, 127).fitWidth(250);
        stage_.addButtons(panel_);
    }

    void addGrid(const Record& drops) {
        // Rounds up: 10 drops make 2 rows and 11 make 3, for a length of 254.
        const int rows = (drops.size() + columns - 1) / columns;
        scroller_ = newScrollWidget(root_, {.size = {gridArea.width(), gridArea.height()},
                                            .length = rows * cellSize.height + 2,
                                            .locked = true})
                        .at(gridArea.center());
        // Cancels the area's corner, so that spots can be written in the root's coordinates:
        // `firstSpot` comes to (55, 42) within the content.
        grid_ = newGroup(scroller_.content()).at(-gridArea.left, -gridArea.top);
        icons_ = newGroup(grid_);
        names_ = newGroup(grid_).withAlpha(0);
        duplicates_ = newGroup(grid_).withAlpha(0);
        // An absent record, unlike an empty one, gets a single coin cell, and the timed reveal
        // runs with that one step.
        if (drops.absent())
            cells_.push_back({newIcon(icons_, ITEM_NO_COIN, IconKind::Item).at(0, -13).withScale(0.5).withAlpha(0)});
        for (const Record& row : drops.values())
            addCell(BoxDrop(row));
    }

    void addCell(const BoxDrop& drop) {
        // Read before the cell is pushed, so it is this cell's own index. Index 7 falls in row 1,
        // column 2, at the spot (5, 44).
        const int index = static_cast<int>(cells_.size());
        const int row = index / columns;
        const Point spot = firstSpot + Point{cellSize.width * (index % columns), cellSize.height * row};
        const Point iconSpot = spot + Point{0, -13};
        cells_.push_back({drop.addIcon(icons_).at(iconSpot).withAlpha(0), spot, row, drop.converted()});
        newText(names_, drop.name(), {.size = 11, .outline = outlineFull}).at(spot + Point{0, 20}).fitWidth(70);
        if (!drop.converted()) return;
        addConversionNote(names_, spot + Point{0, 35}, 70);
        drop.addConvertedIcon(duplicates_).at(iconSpot);
    }

    void reveal(const Cell& cell) {
        // Rows 0 and 1 fit as they are. Row 2 scrolls to 84 and row 3 to 168, which keeps the row
        // being revealed at the bottom of the view.
        if (cell.row >= rowsInView) scroller_.scrollTo((cell.row + 1 - rowsInView) * cellSize.height, cellFade);
        fadeTo(cell.icon, 1, cellFade);
        after(reveals_, 10, [this, cell] {
            newFolderParticle(icons_, "generic5").withScale(0.3).at(cell.spot + Point{0, -10});
        });
        after(reveals_, 100, [] { sound().play("sound/document/se/se_box2.mp3"); });
    }

    void skip() {
        // The button goes first, so it cannot be pressed again during the wait before `finish`.
        skipButton_.remove();
        if (finished_) return;
        reveals_.end();
        // Must come before `dismissBox` and the fades below, since it would cancel the tweens that
        // they start.
        tween::cancelAll();
        stage_.dismissBox();
        for (const Cell& cell : cells_)
            fadeTo(cell.icon, 1, cellFade);
        // Timed on the root, because `reveals_` has just ended.
        after(root_, cells_.empty() ? 0 : cellFade, [this] { finish(); });
    }

    void finish() {
        finished_ = true;
        fadeTo(skipButton_, 0);
        fadeTo(panel_, 1);
        fadeTo(names_, 1);
        // The delay lets the smoke gather first: it is at its thickest from 1100 to 1200, while
        // the converted icons fade in from 1000 to 1400.
        fadeTo(duplicates_, 1, 400, 1000);
        // Two rows are 170 long, exactly the area's height, so up to 10 drops stay locked.
        scroller_.setLocked(scroller_.maxOffset() <= 0);
        stage_.makeReady();
        for (const Cell& cell : cells_)
            if (cell.converted) playConversionSmoke(grid_, cell.spot + Point{0, -15});
    }

    Group root_;
    BoxStage stage_;
    Button skipButton_;
    Group panel_;
    ScrollWidget scroller_;
    Group grid_;
    Group icons_;
    Group names_;
    Group duplicates_;
    std::vector<Cell> cells_;
    Lifetime reveals_; ///< Of the steps that a skip drops.
    bool finished_ = false;
};

} // namespace

void boxopenAll(const BoxOpening& opening, OnBoxExit onExit) {
    const Group root = BoxStage::newLayer();
    root.attach<BoxGridSequence>(root, opening, std::move(onExit)).play(opening);
}

} // namespace torva
