/*
 * Turns records of rewards into Prize values and lays these out as a grid of icons. The builders
 * differ in the row shapes they read, whose fields count from 1, but give the same kind of list,
 * which the two drawing functions take. The order of the list is the order on the screen.
 */
#include "scenes/quest/hub/prizes.hpp"

#include "scenes/quest/rules/selection.hpp"
#include "scenes/quest/stagecraft.hpp"

namespace torva::quest {
namespace {

constexpr int boosterKind = 2;
constexpr int equipmentKind = 3;

Prize itemPrize(const Record& row, Counts counts) {
    return {row[1], IconKind::Item, {.count = counts == Counts::Shown ? row[2].number() : 0}};
}

/// From [number, count, kind, record].
Prize firstClearPrize(const Record& row) {
    // A missing kind, or one above 3, gives a plain item with its count. Of the rest, 3 is
    // equipment, 2 a booster, and what remains, such as 1, a character.
    const auto kind = row[3].asInteger();
    if (!kind || *kind > equipmentKind) return itemPrize(row, Counts::Shown);
    if (*kind == equipmentKind) return {row[1], IconKind::Equip, {.record = row[4]}};
    if (*kind == boosterKind) return {row[1], IconKind::Fairy, {.record = row[4], .levelHide = true}};
    return {row[1], IconKind::Chara, {.record = row[4]}};
}

} // namespace

Prizes stagePrizes(const Record& stage, Counts dropCounts) {
    Prizes prizes;
    if (!stage["first_clear"].isSet())
        for (const Record& row : stage["drop_first"].valuesByKey())
            prizes.emplace_back(firstClearPrize(row)).firstClear = true;
    for (const Record& row : onePerNumber(stage["drop"])) {
        // Each drop starts as an item; an equipment row then changes kind and takes its record
        // from field 5, while the count chosen by dropCounts stays.
        Prize& drop = prizes.emplace_back(itemPrize(row, dropCounts));
        if (!row[4].is(equipmentKind)) continue;
        drop.kind = IconKind::Equip;
        drop.options.record = row[5];
    }
    return prizes;
}

Prizes distinctItems(const Record& rows, Counts counts) {
    Prizes prizes;
    for (const Record& row : onePerNumber(rows))
        prizes.push_back(itemPrize(row, counts));
    return prizes;
}

Prizes itemsAndBoosters(const Record& rows, bool firstClear) {
    Prizes prizes;
    for (const Record& row : rows.valuesByKey()) {
        // A record in field 3 marks the row as a booster, whose count is not passed on.
        const Prize booster{row[1], IconKind::Fairy, {.record = row[3]}};
        prizes.emplace_back(row[3].isSet() ? booster : itemPrize(row, Counts::Shown)).firstClear = firstClear;
    }
    return prizes;
}

void addPrizes(Group parent, const Prizes& prizes, const PrizeGrid& grid) {
    int index = 0;
    // Taken by value, so that setting showInfo leaves the caller's list as it was.
    for (Prize prize : prizes) {
        const int row = index / grid.columns;
        // Centres a full row on x 0: five columns stand at -100, -50, 0, 50 and 100, and index 5
        // begins the next row. The row number is taken above, before the index moves on.
        const double x = (index++ % grid.columns - (grid.columns - 1) / 2.0) * prizeStep;
        prize.options.showInfo = true;
        const Icon icon = newIcon(parent, prize.no, prize.kind, prize.options);
        icon.at(grid.fromRight ? -x : x, grid.firstY + row * prizeStep);
        if (prize.firstClear)
            icon.showText("初回", {.position = {0, -22}, .size = 8, .color = rgb(255, 214, 90), .outline = black});
        if (grid.greyed) icon.changeEffect();
    }
}

void addScrollingPrizes(Group parent, const Prizes& prizes, Point top, Size size, int columns) {
    const Group content = newListContent(parent, top);
    addPrizes(content, prizes, {.columns = columns, .firstY = 23});
    makeScrollable(content, size);
}

} // namespace torva::quest
