/*
 * Compares two records of one piece in a popup and reports once when it is closed. The factory
 * fills gaps in the records, counts the rows to get the height, opens the popup and lets a
 * short-lived `ResultView` draw into it. The handle it returns can be copied freely, since the
 * closing state is attached to the group that the copies share. `resultRows` is used both for the
 * height and for the drawing, so the two agree as long as the options stay the same in between.
 */
#include "old/common/equipment/strengthening_result_window.hpp"

#include "core/earlier_masters.hpp"
#include "core/earlier_words.hpp"
#include "old/common/data/local_readers.hpp"
#include "old/common/draw_text.hpp"
#include "old/common/frame/popup.hpp"
#include "old/common/thumbnails.hpp"
#include "platform/tween.hpp"
#include "toolkit/image.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/press.hpp"
#include "toolkit/window.hpp"

#include <fmt/format.h>

namespace torva::old {
namespace {

constexpr double rowGap = 13;
constexpr Color risen = rgb(128, 128, 255);

// Kept on the group rather than in `StrengtheningResultWindow`, whose copies would each have a
// flag of their own and could report the closing more than once.
struct Closing {
    Action onClose;
    bool closed = false;
};

// The power of `before` has to be settled first, because `after` falls back to it: with both
// missing, each becomes 0 and no rise is shown.
void fillIn(Record& before, Record& after) {
    if (before["power"].absent()) before.set("power", 0);
    if (after["power"].absent()) after.set("power", before["power"]);
    for (const char* key : {"lv", "star", "color"})
        if (after[key].absent()) after.set(key, before[key]);
}

// The plus sign is fixed, so callers use this just for a rise: 24 gives "(+24)".
std::string signedDifference(double difference) {
    return fmt::format("(+{})", Record(difference).text());
}

// Exists only while `fill` runs, as a temporary of the factory. Nothing placed here may keep a
// callback that captures `this`.
class ResultView {
public:
    ResultView(StrengtheningResultWindow window, StrengtheningResultOptions options)
        : window_(std::move(window)), options_(std::move(options)) {}

    void fill(std::string_view title) {
        const Record no = options_.before["no"].orElse(options_.after["no"]);
        // Must come before `placeThumbs`, which takes the item's name from it for both thumbnails.
        master_ = getITEMMASTER(no);
        placeTitle(title);
        placeBand();
        placeThumbs(no);
        placeRows();
    }

private:
    // Positions count from the window's middle. At a height of 200 the top is -100, the band's
    // middle -30 and the first row 35.
    [[nodiscard]] double top() const { return -window_.height / 2; }

    void placeTitle(std::string_view title) { setWindowTitle(window_.window, title).at(0, top()); }

    [[nodiscard]] double bandY() const { return top() + 70; }

    void placeBand() {
        const double width = window_.width - 10;
        const Popup popup = window_.window;
        const Shape band = newRect(popup, width, 100).at(0, bandY()).filled(rgb(20, 28, 44)).withAlpha(0.8);
        setImage(popup, "image/ui/line/line.png").at(0, bandY() - 50);
        setImage(popup, "image/ui/line/line.png").rotated(180).at(0, bandY() + 50);
        // With no type the plain band stays. Otherwise it is hidden and a flashing smoke image
        // takes its place; "lv", for example, matches neither named case and gets smoke A.
        if (options_.bgType.empty()) return;
        band.setVisible(false);
        const std::string smoke = options_.bgType == "evo"   ? "image/ui/general/effect/smokeB.png"
                                  : options_.bgType == "mix" ? "image/ui/general/effect/smokeC.png"
                                                             : "image/ui/general/effect/smokeA.png";
        const Image image = setImage(popup, smoke).withScale(0.6 * artScale).at(0, bandY());
        flashing(image);
    }

    void placeThumbs(const Record& no) {
        const Popup popup = window_.window;
        const double side = window_.width / 4;
        // Both sides use the same item number and name; level, stars and mix come from the side's
        // own record.
        const auto thumb = [&](const Record& record, double x) {
            const ItemThumb item = makeItemThum(popup, no,
                                                {.lv = record["lv"].integer(),
                                                 .evo = record["star"].integer(),
                                                 .name = master_["name"].text(),
                                                 .mix = record["color"].integer()},
                                                true);
            item.group.at(x, bandY() - 18);
            drawText(popup, getWord("power"), {.size = 10, .outline = Outline::Full}).at(x, bandY() + 24);
        };
        thumb(options_.before, -side);
        thumb(options_.after, side);
        drawText(popup, options_.before["power"], {.size = 12, .outline = Outline::Full}).at(-side, bandY() + 37);
        const double before = options_.before["power"].number();
        const double after = options_.after["power"].number();
        // A rise from 100 to 124 reads "124(+24)" in the risen colour. An equal or lower power is
        // shown plainly, without a difference.
        if (after > before)
            drawText(popup, Record(after).text() + signedDifference(after - before),
                     {.size = 12, .color = risen, .outline = Outline::Full})
                .at(side, bandY() + 37);
        else
            drawText(popup, options_.after["power"], {.size = 12, .outline = Outline::Full}).at(side, bandY() + 37);
        const Image arrow = setImage(popup, "image/ui/map/chap_arrow.png");
        // The negative x scale mirrors the arrow image.
        arrow.setScale(-0.7 * artScale, 0.7 * artScale);
        arrow.at(-5, bandY() - 18);
        repeatMotion(arrow, 900, {.x = 5});
    }

    void placeRows() {
        const Popup popup = window_.window;
        // These must be the same arguments that the factory counted with, or the rows would no
        // longer fit the window's height.
        const std::vector<StatusRow> rows =
            resultRows(options_.before, options_.after, options_.zeroView, options_.equalView);
        const double first = bandY() + 50 + 15;
        int index = 0;
        for (const StatusRow& row : rows) {
            const Group line = newGroup(popup).at(0, first + rowGap * index);
            drawText(line, Record(row.before), {.size = 11, .outline = Outline::Full}).at(-85, 0);
            drawText(line, row.name, {.size = 11, .outline = Outline::Full}).at(0, 0).fitWidth(80);
            if (row.after > row.before) {
                drawText(line, Record(row.after), {.size = 11, .color = risen, .outline = Outline::Full})
                    .anchored(anchor::left)
                    .at(65, 0);
                drawText(line, signedDifference(row.after - row.before),
                         {.size = 8, .color = risen, .outline = Outline::Full})
                    .anchored(anchor::left)
                    .at(95, 1);
            } else {
                drawText(line, Record(row.after), {.size = 11, .outline = Outline::Full})
                    .anchored(anchor::left)
                    .at(65, 0);
            }
            line.setAlpha(0);
            // The final place is kept before the line is moved 10 down, so the tween can bring it
            // back there. Starts are 25 ms apart: the third row begins at 50 ms and is done at 200
            // ms.
            const double y = line.y();
            line.setY(y + 10);
            tween::to(line, {.time = 150, .delay = 25.0 * index, .y = y, .alpha = 1});
            ++index;
        }
    }

    StrengtheningResultWindow window_;
    StrengtheningResultOptions options_;
    Record master_;
};

} // namespace

// A status missing from `after` is never listed. Without `zeroView`, one that ends at 0 or below
// is left out, even if it fell from 5. Without `equalView` just rises remain: 10 to 10 and 10 to 8
// are both dropped, 10 to 12 stays.
std::vector<StatusRow> resultRows(const Record& before, const Record& after, bool zeroView, bool equalView) {
    std::vector<StatusRow> rows;
    for (const Record& status : getStatusName().values()) {
        const std::string key = status["key"].text();
        if (after[key].absent()) continue;
        const double now = after[key].number();
        const double was = before[key].number();
        if (!zeroView && now <= 0) continue;
        if (!equalView && now - was <= 0) continue;
        rows.push_back({key, status["name"].text(), was, now});
    }
    return rows;
}

// Four rows need 135 + 52 + 5 = 192 and so get the minimum of 200; five need 205 and start to
// stretch the window.
double resultWindowHeight(std::size_t rows, double addHeight) {
    const double block = rows == 0 ? 0 : rowGap * static_cast<double>(rows);
    return std::max(200.0, 135 + block + 5) + addHeight;
}

// A later call finds the group gone and returns. The callback is copied out first because
// `Closing` goes with the group, and the flag is set before the removals so that a call arriving
// during them gets an empty action. The callback runs last, when both window and group are gone,
// so it may open another window.
void StrengtheningResultWindow::closeFunc() const {
    if (!group.alive()) return;
    auto* closing = group.attached<Closing>();
    const Action done = closing != nullptr && !closing->closed ? closing->onClose : Action{};
    if (closing != nullptr) closing->closed = true;
    window.remove();
    group.remove();
    if (done) done();
}

StrengtheningResultWindow makeStrengtheningResultWindow(Group parent, std::string_view title,
                                                        StrengtheningResultOptions options, Action onClose) {
    fillIn(options.before, options.after);
    StrengtheningResultWindow window;
    window.group = newGroup(parent).named("strengtheningResult");
    window.group.attach<Closing>(Closing{std::move(onClose)});
    const std::size_t rows = resultRows(options.before, options.after, options.zeroView, options.equalView).size();
    window.height = resultWindowHeight(rows, options.addHeight);
    window.width = 0.9 * screen::size().width;
    window.window = makePopupWindow({.height = window.height, .closeMode = CloseMode::CornerButton});
    window.window.setName("strengtheningResultPopup");
    insertPopup(window.group, window.window);
    // Copied only now that both group and popup are set; a copy taken earlier would give the close
    // action a handle without its popup.
    const StrengtheningResultWindow handle = window;
    window.window.setCloseAction([handle] { handle.closeFunc(); });
    touchOff(window.window.window());
    ResultView(window, std::move(options)).fill(title);
    return window;
}

} // namespace torva::old
