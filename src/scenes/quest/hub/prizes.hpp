#pragma once

#include "toolkit/icon.hpp"

/// What a stage can bring, as rows of icons.
namespace torva::quest {

struct Prize {
    Record no;
    IconKind kind = IconKind::Item;
    IconOptions options;
    bool firstClear = false; ///< Marked "初回".
};

using Prizes = std::vector<Prize>;

enum class Counts { Hidden, Shown };

/// Of a main, daily or event stage: the first-clear rewards still to be had, then one drop of each number.
[[nodiscard]] Prizes stagePrizes(const Record& stage, Counts dropCounts);
/// One item of each number, from rows of [number, count].
[[nodiscard]] Prizes distinctItems(const Record& rows, Counts counts);
/// Of a floor or a raid stage, from rows of [number, count, booster].
[[nodiscard]] Prizes itemsAndBoosters(const Record& rows, bool firstClear = false);

inline constexpr double prizeStep = 50;

struct PrizeGrid {
    int columns = 5;
    double firstY = 30; ///< Of the first row's centre.
    bool fromRight = false;
    bool greyed = false;

    [[nodiscard]] int rowsFor(const Prizes& prizes) const {
        return (static_cast<int>(prizes.size()) + columns - 1) / columns;
    }
};

/// Lays the icons out around the parent's x origin.
void addPrizes(Group parent, const Prizes& prizes, const PrizeGrid& grid);
/// The same in a view that scrolls, given the middle of its top edge.
void addScrollingPrizes(Group parent, const Prizes& prizes, Point top, Size size, int columns = 5);

} // namespace torva::quest
