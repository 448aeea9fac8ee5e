#pragma once

#include "base/record.hpp"

#include <optional>

namespace torva::home {

inline constexpr int daysOnSheet = 10;

struct BonusDay {
    int login = 0;
    std::vector<Record> rewards; ///< Pairs of item number and quantity.
};

/// One login bonus, as it is presented today.
struct LoginBonusPage {
    int login = 0; ///< Today's day number.
    std::vector<BonusDay> days;
    bool inRows = false; ///< Every reward of each day, in place of a grid of each day's first.

    int presenter = 0;
    Record presenterPlacement;
    std::string title;
    std::string titleImage; ///< Empty for the plain plate.
    std::string todayLine;
    std::string tomorrowLine;

    bool previewsTomorrow = false;
    /// Tomorrow is the first day of the grid's next sheet.
    bool turnsSheet = false;
    /// Counted from 0, and perhaps outside the days; tomorrow's is the next.
    int todayCell = 0;
};

/// Empty when the reply brings no login bonus.
[[nodiscard]] std::vector<LoginBonusPage> loginBonusPages(const Record& reply);

} // namespace torva::home
