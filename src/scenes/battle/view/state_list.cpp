/*
 * Shows a unit's state lines in two forms: a compact row of at most seven icons, redrawn in a
 * group that the caller keeps, and a scrolling window with a text for each line. Both take
 * finished StateLine values and keep nothing between calls. A change of state therefore shows in
 * the row only after another drawStateRow, and an open window stays as it was built.
 */
#include "scenes/battle/view/state_list.hpp"

#include "toolkit/dialog.hpp"
#include "toolkit/image.hpp"
#include "toolkit/label.hpp"
#include "toolkit/scroll_view.hpp"

namespace torva::battle {
namespace {

constexpr double rowIconSize = 15;
constexpr std::size_t mostIcons = 7;
constexpr std::size_t iconsPerLine = 4;
constexpr Size listSize{280, 250};
constexpr double lineHeight = 70;

void addLine(Group list, const StateLine& line, double top) {
    const Group row = newGroup(list).at(0, top);
    const double right = listSize.width / 2 - 10;
    if (top > 0) newRect(row, listSize.width - 10, 1).filled(grey(0.5));
    setImage(row, line.iconPath).at(-112, lineHeight / 2).sized(40, 40);
    newParagraph(row, line.description, 10, {-80, 15}, 200).fitHeight(32);
    const TextStyle small{.size = 8, .color = white};
    const Text duration = newText(row, line.duration, small).anchored(anchor::right).at(right, 55);
    // The count is placed by the drawn width of the duration: with the right edge at 130 and a
    // duration 30 wide, it ends at 90.
    if (!line.count.empty())
        newText(row, line.count, small).anchored(anchor::right).at(right - duration.width() - 10, 55);
}

} // namespace

void drawStateRow(Group row, const std::vector<StateLine>& lines, double nextLineY) {
    row.removeChildren();
    if (lines.empty()) return;
    const std::size_t shown = std::min(lines.size(), mostIcons);
    const double height = shown > iconsPerLine ? 2 * rowIconSize : rowIconSize;
    // An almost invisible ground gives the row an area of at least 60 by 30. Its centre is at x
    // 22.5, because the four icons of a line have their centres at 0, 15, 30 and 45.
    newRect(row, iconsPerLine * rowIconSize, std::max(height, 30.0))
        .at((iconsPerLine - 1) * rowIconSize / 2, shown > iconsPerLine ? nextLineY / 2 : 0)
        .withAlpha(0.01);
    // Seven icons in one line would reach the next unit's row: they fold into two lines.
    Point place;
    // `place` outlives the loop, as the dots are set beside the last icon: with seven icons that
    // is i = 6, column 2 of the second line, so x 30.
    for (std::size_t i = 0; i < shown; ++i) {
        place = {rowIconSize * static_cast<double>(i % iconsPerLine), i < iconsPerLine ? 0 : nextLineY};
        setImage(row, lines[i].iconPath).at(place).sized(rowIconSize, rowIconSize);
    }
    if (lines.size() >= mostIcons) newLabel(row, "...", 10, {place.x + rowIconSize / 2, place.y + 2});
}

Group openStateWindow(const std::vector<StateLine>& lines) {
    const double edge = listSize.height / 2 + 10;
    const CheckWindow window = makeGeneralCheckWindow({.upperY = -edge, .lowerY = edge, .width = 400});
    const Group host = newGroup(window);
    const Group list = newGroup(host).at(0, -listSize.height / 2);
    double top = 0;
    // The exchange hands over the old top and moves on: 0, 70, 140. A fourth line runs from 210 to
    // 280, past the 250 that are visible, and is reached by scrolling.
    for (const StateLine& line : lines)
        addLine(list, line, std::exchange(top, top + lineHeight));
    sc::set({.group = list,
             .maskGroup = host,
             .controlRect = {0, -listSize.height / 2, listSize.width, listSize.height},
             .scroll = scrollbar::thin()});
    return window;
}

} // namespace torva::battle
