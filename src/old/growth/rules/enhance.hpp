#pragma once

#include "base/record.hpp"

#include <optional>
#include <string>
#include <vector>

/// The rules of the earlier remodel and limit-break scene, free of the display: the boards of a unit and of its
/// avatars, the cells, the breakable statuses, their maxima and gauges, the ring's turns and what a break pays.
namespace torva::old::growth {

inline constexpr int centreCell = 7;

/// The limit-break material of a status number; none for 6 and for numbers it does not know.
[[nodiscard]] std::optional<int> breakItemOf(int statusNo);

/// The board range of a tile: the first board and how many it has.
struct BoardRange {
    int startBoardNo = 1;
    int selectRankMax = 1;
};
/// The unit's own boards, from its base record.
[[nodiscard]] BoardRange ownBoards(const Record& baseRole);
/// An avatar's boards, by its quality.
[[nodiscard]] BoardRange avatarBoards(const Record& avatarRole);
/// The board that counts for an avatar tile's level, by quality; none for most.
[[nodiscard]] std::optional<int> countedAvatarBoard(int quality);

[[nodiscard]] bool cellDone(const Record& cell);
[[nodiscard]] bool boardComplete(const Record& boards, int board);
/// Boards complete within the range, capped at the range's count less one.
[[nodiscard]] int completeInRange(const Record& boards, const BoardRange& range);
[[nodiscard]] int currentBoard(const Record& boards, const BoardRange& range);
[[nodiscard]] int remodelLevel(const Record& boards, const BoardRange& range);
/// The base tile's level: 1 plus the boards below `rank_max` whose centre is done.
[[nodiscard]] int baseTileLevel(const Record& boards, int rankMax);
[[nodiscard]] int avatarTileLevel(const Record& boards, int quality);
/// Outer cells done on a board.
[[nodiscard]] int outerDone(const Record& boards, int board);
/// Whether a press on a cell may buy it: an outer cell not done, or the centre once the six are done.
[[nodiscard]] bool cellBuyable(const Record& boards, int board, int cell);
/// The cell's gains, in the vocabulary's order: (status type, gain above 0); `cost` is left out.
struct Gain {
    std::string type;
    std::string name;
    double gain = 0;
};
[[nodiscard]] std::vector<Gain> cellGains(const Record& cell);

/// A breakable status: a vocabulary entry below 8 that the unit's master gives a value.
struct BreakStatus {
    int no = 0;
    std::string type;
    std::string name;
    int breakMax = 0;
};
[[nodiscard]] std::vector<BreakStatus> breakableStatuses(const Record& unit);
/// 30% of the status's base and remodel values, its whole part.
[[nodiscard]] int breakMaxOf(const Record& statusDetail, std::string_view type);
/// The plus value of a status number.
[[nodiscard]] double plusValueOf(const Record& unit, int statusNo);
/// The gauge's wipe: 0.89 empty to 0.11 full; a status with no maximum is drawn empty.
[[nodiscard]] double breakGaugeProgress(double plus, int breakMax);

/// The ring's turn when a node is pressed: so many steps, clockwise or not.
struct RingTurn {
    int steps = 0;
    bool clockwise = false;
};
/// Indices count from 1; released on the left of the screen's centre turns clockwise by n − k steps.
[[nodiscard]] RingTurn ringTurnOf(int pressed, int selected, int count, bool releasedLeft);

/// "10001:500,40004:3": what a break pays.
[[nodiscard]] std::string breakPayment(double coin, int material, double costNum);
/// A retry's crystals, the paid ones first: `paid` is the count of paid crystals held, absent without the item.
[[nodiscard]] std::string retryPayment(std::optional<double> paid, double retryDia);

/// The owned count that the confirm window shows beside a price: the item's own count, the coin's too.
[[nodiscard]] double ownedForPrice(const Record& items, int no);

} // namespace torva::old::growth
