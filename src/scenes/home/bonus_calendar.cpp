/*
 * Shows the login bonuses first with today's cell lit, then moves the light on to tomorrow's. The
 * days lie either in rows, one per day with all its rewards, or in a grid that shows the first
 * reward of each. Cells are laid out grey and then lit, and `cells_` follows the order of the days
 * shown, so an index into it names a day.
 */
#include "scenes/home/bonus_calendar.hpp"

#include "platform/tween.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/text.hpp"

#include <fmt/format.h>

namespace torva::home {
namespace {

constexpr Point firstCell{-224, -65};
constexpr double rowPitch = 80;
constexpr int cellsInRow = 5;
constexpr double enlargement = 1.15;
constexpr double turnTime = 250;

} // namespace

// Adds a base and an icon together, which keeps both lists equally long; light relies on that when
// it uses one index for both.
void BonusCalendar::Cell::addReward(const Record& reward, double x) {
    bases.push_back(setImage(group, "image/ui/login_base.png").scaledBy(0.8).at(x, 0));
    icons.push_back(newIcon(group, reward[1], IconKind::Item, {.count = reward[2].number()}).at(x, 5));
}

void BonusCalendar::Cell::addLabel(double x) const {
    newText(group, fmt::format("Day {}", login), {.size = 8, .color = white}).at(x, -22);
}

void BonusCalendar::Cell::grey() const {
    for (const Image& base : bases)
        base.changeEffect();
    for (const Icon& icon : icons)
        icon.changeEffect();
}

// Undoes the grey of every reward, but flashes just the first few bases and icons, as many as the
// arguments say.
void BonusCalendar::Cell::light(std::size_t flashingBases, std::size_t flashingIcons) const {
    for (std::size_t index = 0; index < bases.size(); ++index) {
        bases[index].resetEffect();
        icons[index].resetEffect();
        if (index < flashingBases) flashing(bases[index]);
        if (index < flashingIcons) icons[index].flashing(0.2);
    }
}

void BonusCalendar::showToday() {
    if (page_.inRows)
        layRows();
    else
        layGrid(0);
    for (const Cell& cell : cells_)
        if (cell.login == page_.login) cell.light();
}

void BonusCalendar::showTomorrow() {
    if (page_.inRows) {
        // In rows, today is the first row and tomorrow the second, and the light moves without a
        // delay.
        cellAt(1).light(2, 1);
        cellAt(0).grey();
    } else if (page_.turnsSheet) {
        // The new sheet is laid out once the old one has faded out completely, so the exchange is
        // not seen.
        tween::to(root_, {.time = turnTime, .alpha = 0, .onComplete = [this] { turnSheet(); }});
    } else {
        after(root_, turnTime, [this, today = std::int64_t{page_.todayCell}] {
            cellAt(today + 1).light();
            cellAt(today).grey();
        });
    }
}

void BonusCalendar::layRows() {
    for (const BonusDay& day : page_.days) {
        const Point place = firstCell + Point{0, rowPitch * static_cast<double>(cells_.size())};
        Cell row{.login = day.login, .group = newGroup(root_).at(place).withScale(enlargement * enlargement)};
        // Centres the rewards on x = 120, where the label stands too: five start at 0 and end at
        // 240, three start at 60 and end at 180.
        for (double x = 30.0 * static_cast<double>(cellsInRow - std::ssize(day.rewards));
             const Record& reward : day.rewards) {
            row.addReward(reward, x);
            x += 60;
        }
        row.addLabel(120);
        row.grey();
        cells_.push_back(std::move(row));
    }
}

void BonusCalendar::layGrid(std::size_t firstDay) {
    // The nodes and the cells that refer to them go together, so no cell of the former sheet can
    // be lit later.
    root_.removeChildren();
    cells_.clear();
    for (int index = 0; index < daysOnSheet && firstDay + index < page_.days.size(); ++index) {
        const BonusDay& day = page_.days[firstDay + index];
        const std::div_t slot = std::div(index, cellsInRow);
        // Index 7 gives row 1 and column 2, and so the point (-110, 15).
        const Point place = firstCell + Point{57.0 * slot.rem, rowPitch * slot.quot};
        Cell cell{.login = day.login, .group = newGroup(root_).at(place).withScale(enlargement)};
        // A day without rewards still gets a cell, which keeps the later indices in step with the
        // days.
        if (!day.rewards.empty()) cell.addReward(day.rewards.front(), 0);
        cell.addLabel(0);
        cell.grey();
        cells_.push_back(std::move(cell));
    }
}

void BonusCalendar::turnSheet() {
    layGrid(daysOnSheet);
    for (const Cell& cell : cells_) {
        // Finds tomorrow by its login number, since `todayCell` counts on the sheet that has just
        // been removed.
        if (cell.login != page_.login + 1) continue;
        cell.light();
        // Brought to the front so that its neighbours do not cover its edges.
        cell.group.scaledBy(enlargement).toFront();
    }
    tween::to(root_, {.time = turnTime, .alpha = 1});
}

// An index outside the sheet gives a cell without bases or icons, on which light and grey do
// nothing, so callers need no check of their own.
BonusCalendar::Cell BonusCalendar::cellAt(std::int64_t index) const {
    return index >= 0 && index < std::ssize(cells_) ? cells_[index] : Cell{};
}

} // namespace torva::home
