/*
 * Lays out a unit's statuses in columns, each row holding a name, a value and, where there is one,
 * a previewed value or a bonus. `newStatusRows` works out where each row goes and `addRow` fills
 * it, with every right edge measured from the row's own origin.
 */
#include "scenes/common/units/status_rows.hpp"

#include "core/units.hpp"
#include "toolkit/label.hpp"

namespace torva {
namespace {

constexpr Color bonusColor = rgb(0, 255, 255);
constexpr Color raisedColor = rgb(120, 255, 140);
constexpr Color loweredColor = rgb(255, 120, 120);

void addRow(Group row, const Record& unit, const StatusType& status, const StatusRowsStyle& style) {
    const auto addRight = [&](std::string_view text, double size, Point right, Color color) {
        return newText(row, text, {.size = size, .color = color})
            .anchored(anchor::right)
            .at(right)
            .fitWidth(style.valueWidth);
    };
    const Record value = statusOf(unit, status.type);
    const std::string bonus = "(+" + style.bonus[status.type].text("0") + ")";
    const bool showsBonus = !style.bonus.empty();
    const bool besideValue = (showsBonus && !style.bonusBelow) || !style.preview.empty();
    // The value moves left only if something shares its line. With a column of 57, a value width
    // of 30 and the bonus below, it ends at 57 and the name gets 27.
    const double valueRight = style.columnWidth - (besideValue ? style.valueWidth + 2 : 0);

    newLabel(row, status.name, style.size, {}, style.nameColor).fitWidth(valueRight - style.valueWidth);
    addRight(value.text("0"), style.size, {valueRight, 0}, style.valueColor);
    // An unchanged preview falls through to the bonus, so a row never shows both.
    if (const Record next = style.preview[status.type]; next.present() && next.number() != value.number())
        addRight("→" + next.text(), style.size, {style.columnWidth, 0},
                 next.number() > value.number() ? raisedColor : loweredColor);
    else if (showsBonus)
        addRight(bonus, style.size * 0.75, {style.columnWidth, style.bonusBelow ? style.size * 0.9 : 0}, bonusColor);
}

} // namespace

Group newStatusRows(Group parent, const Record& unit, const std::vector<StatusType>& types,
                    const StatusRowsStyle& style) {
    const Group rows = newGroup(parent);
    int index = 0;
    for (const StatusType& status : types) {
        const int column = index / style.rowsPerColumn;
        const int line = index++ % style.rowsPerColumn;
        const Point left{column * (style.columnWidth + style.columnGap), line * style.rowHeight + style.size * 0.6};
        addRow(newGroup(rows).at(left), unit, status, style);
    }
    return rows;
}

std::vector<StatusType> fairyStatuses() {
    auto statuses = getStatusType(StatusGroup::Unit);
    // Relies on the unit group listing these four first.
    statuses.resize(4);
    return statuses;
}

} // namespace torva
