/*
 * Shows one layout for editing, with a canvas under a movable tool bar, and turns button presses
 * and arrow keys into edits. Canvas and editor work on the same document, and the callback given
 * to the canvas rewrites the status line. Undo and save go to the document first, after which the
 * view is brought up to date.
 */
#include "debuglua/layout_editor/layout_editor.hpp"

#include "base/numbers.hpp"
#include "debuglua/tool_page.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/label.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>

namespace torva::debuglua {
namespace {

constexpr double barHeight = 24;
constexpr double upperBarY = barHeight / 2;
// The bar is placed by its centre, so its lower edge ends 12 above the bottom of the screen.
constexpr double lowerBarY = screen::height - barHeight; // Clear of the memory meter.
constexpr double longNudge = 10;

constexpr std::pair<std::string_view, Point> arrowKeys[] = {
    {"left", {-1, 0}}, {"right", {1, 0}}, {"up", {0, -1}}, {"down", {0, 1}}};

/// Covers what lies behind, and gives the group back.
Group withGround(Group root) {
    touchOff(newRect(root, screen::width, screen::height).at(screen::center).filled(grey(0.25)));
    return root;
}

std::string describe(const Record& entry) {
    if (entry.absent()) return "タッチで選択";
    const Point position = positionOf(entry);
    return fmt::format("{} ({}, {})", entry["name"].orElse(entry["path"]).text(), formatNumber(position.x),
                       formatNumber(position.y));
}

} // namespace

// The canvas is given the member document_, which is declared before it and so already filled; the
// parameter has been moved from by then. The callbacks hold this, so the editor must stay at its
// address.
LayoutEditor::LayoutEditor(Group root, LayoutDocument document)
    : root_(withGround(root)), document_(std::move(document)), canvas_(root, document_, [this] { showStatus(); }) {
    addToolBar();
    onKey(root_, [this](const KeyEvent& event) { return handleKey(event); });
    // Comes last because the canvas's callback writes to status_, which addToolBar() creates.
    canvas_.rebuild();
}

void LayoutEditor::addToolBar() {
    const std::pair<std::string_view, Action> tools[] = {
        {"前", [this] { canvas_.selectNext(-1); }},
        {"次", [this] { canvas_.selectNext(1); }},
        {"戻す", [this] { undo(); }},
        {"保存", [this] { save(); }},
        {"上下", [this] { flipToolBar(); }},
        {"閉じる", [this] { close(); }},
    };
    // Centres run from 330 to 330 + 6 * 42 = 582. Buttons 39 wide leave gaps of 3, and the first
    // begins at 310.5, which bounds the room for the status text.
    constexpr Grid row{.first = {330, 0}, .step = {42, 0}, .columns = std::size(tools)};
    bar_ = newGroup(root_).at(0, upperBarY);
    touchOff(newRect(bar_, screen::width, barHeight).at(screen::centerX, 0).filled(toolGround.withAlpha(0.85)));
    status_ = newLabel(bar_, "", 10, {6, 0});
    for (int index = 0; const auto& [caption, action] : tools)
        newToolButton(bar_, caption, {39, 19}, action).at(row.cell(index++));
}

void LayoutEditor::showStatus() const {
    status_.setText(fmt::format("{}{}: {}", document_.file().name, document_.modified() ? "*" : "",
                                describe(canvas_.selectedEntry())));
    // Back to full scale first, so that a fit made for an earlier, longer text does not carry
    // over.
    status_.withScale(1).fitWidth(298);
}

bool LayoutEditor::handleKey(const KeyEvent& event) {
    const auto* arrow = std::ranges::find(arrowKeys, event.name, [](const auto& key) { return key.first; });
    // The end check must precede any use of arrow. Releases and other keys are reported as not
    // handled.
    if (event.phase != KeyPhase::Down || arrow == std::end(arrowKeys)) return false;
    // Left with shift gives {-1, 0} * 10, a move of {-10, 0}.
    canvas_.nudge(arrow->second * (event.shift ? longNudge : 1));
    return true;
}

void LayoutEditor::undo() {
    if (document_.undo()) canvas_.rebuild();
}

void LayoutEditor::save() {
    const std::string file = document_.file().workingCopy();
    makeNotice(document_.save() ? file + " に保存しました" : file + " に保存できません");
    // Needed after a save because the asterisk follows document_.modified().
    showStatus();
}

void LayoutEditor::flipToolBar() const {
    // Any height other than exactly upperBarY, which is 12, sends the bar back up.
    bar_.setY(bar_.y() == upperBarY ? lowerBarY : upperBarY);
}

void LayoutEditor::close() const {
    if (document_.modified())
        confirm(root_, "保存せずに閉じますか？", [this] { root_.remove(); });
    else
        root_.remove();
}

} // namespace torva::debuglua
