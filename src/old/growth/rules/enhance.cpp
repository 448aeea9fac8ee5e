/*
 * Works out how far a unit's boards have come, which cells may be bought, and how a limit break is
 * measured and paid. Board progress rests on `cellDone`: the centre's flag completes a board, the
 * complete boards give the current board and the level, and the six outer flags open the centre.
 * No function keeps state between calls.
 */
#include "old/growth/rules/enhance.hpp"

#include "old/common/data/status_type.hpp"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace torva::old::growth {
namespace {

constexpr int paidCrystal = 10002;
constexpr int freeCrystal = 10001;

Record cellOf(const Record& boards, int board, int cell) {
    return boards[std::to_string(board)][std::to_string(cell)];
}

// Rounds to the nearest whole number, so a payment text never has a decimal point.
std::string count(double value) {
    return fmt::format("{}", static_cast<long long>(std::llround(value)));
}

} // namespace

// The materials do not follow the status numbers in order (3 gives 40004, 7 gives 40003), so they
// cannot be computed from them.
std::optional<int> breakItemOf(int statusNo) {
    switch (statusNo) {
    case 1: return 40001;
    case 2: return 40002;
    case 3: return 40004;
    case 4: return 40006;
    case 5: return 40005;
    case 7: return 40003;
    default: return std::nullopt;
    }
}

BoardRange ownBoards(const Record& baseRole) {
    // At least one board, which keeps the cap of `selectRankMax - 1` in `completeInRange` from
    // falling below 0.
    return {1, std::max(1, baseRole["rank_max"].integer(1))};
}

// Quality sets the first board and `rank_max` the number of boards: quality 3 with a `rank_max` of
// 2 covers boards 7 and 8.
BoardRange avatarBoards(const Record& avatarRole) {
    const int quality = avatarRole["quality"].integer();
    const int first = quality == 2 ? 6 : quality == 3 ? 7 : quality == 4 ? 9 : 1;
    return {first, std::max(1, avatarRole["rank_max"].integer(1))};
}

std::optional<int> countedAvatarBoard(int quality) {
    if (quality == 3) return 7;
    if (quality == 4) return 9;
    return std::nullopt;
}

bool cellDone(const Record& cell) {
    return cell["set"].is(1);
}

bool boardComplete(const Record& boards, int board) {
    return cellDone(cellOf(boards, board, centreCell));
}

// The cap keeps `currentBoard` inside the range: with boards 1 to 5 all complete this gives 4,
// hence board 5 and level 5.
int completeInRange(const Record& boards, const BoardRange& range) {
    int complete = 0;
    for (int board = range.startBoardNo; board < range.startBoardNo + range.selectRankMax; ++board)
        complete += boardComplete(boards, board) ? 1 : 0;
    return std::min(complete, range.selectRankMax - 1);
}

int currentBoard(const Record& boards, const BoardRange& range) {
    return range.startBoardNo + completeInRange(boards, range);
}

int remodelLevel(const Record& boards, const BoardRange& range) {
    return 1 + completeInRange(boards, range);
}

// The last board is not counted, so the level tops out at `rankMax`: with 5, boards 1 to 4 add to
// the starting 1.
int baseTileLevel(const Record& boards, int rankMax) {
    int level = 1;
    for (int board = 1; board < rankMax; ++board)
        level += boardComplete(boards, board) ? 1 : 0;
    return level;
}

int avatarTileLevel(const Record& boards, int quality) {
    const std::optional<int> counted = countedAvatarBoard(quality);
    return counted && boardComplete(boards, *counted) ? 2 : 1;
}

int outerDone(const Record& boards, int board) {
    int done = 0;
    for (int cell = 1; cell < centreCell; ++cell)
        done += cellDone(cellOf(boards, board, cell)) ? 1 : 0;
    return done;
}

// Outer cells may be bought in any order; numbers outside 1 to 7 and cells already done are
// refused.
bool cellBuyable(const Record& boards, int board, int cell) {
    if (cell < 1 || cell > centreCell || cellDone(cellOf(boards, board, cell))) return false;
    return cell != centreCell || outerDone(boards, board) == centreCell - 1;
}

std::vector<Gain> cellGains(const Record& cell) {
    std::vector<Gain> gains;
    for (const StatusKind& kind : getStatusType())
        if (kind.type != "cost" && cell[kind.type].number() > 0)
            gains.push_back({kind.type, kind.name, cell[kind.type].number()});
    return gains;
}

// A base of 120 with 15 from remodels gives 40.5, so 40.
int breakMaxOf(const Record& statusDetail, std::string_view type) {
    const double sum = statusDetail["baseStatus"][type].number() + statusDetail["remodelStatus"][type].number();
    return static_cast<int>(std::floor(sum * 0.3));
}

// The master's value decides whether a status is listed, but its maximum comes from
// `statusDetail`, so a listed status can still have a maximum of 0.
std::vector<BreakStatus> breakableStatuses(const Record& unit) {
    std::vector<BreakStatus> statuses;
    for (const StatusKind& kind : getStatusType())
        if (kind.no < 8 && unit["masterData"][kind.type].number() > 0)
            statuses.push_back({kind.no, kind.type, kind.name, breakMaxOf(unit["statusDetail"], kind.type)});
    return statuses;
}

double plusValueOf(const Record& unit, int statusNo) {
    return unit["strengthen_list"][statusNo]["exp"].number();
}

// Half full, 20 of 40, gives 0.89 - 0.39 = 0.50. The clamp holds a plus value above the maximum at
// 0.11.
double breakGaugeProgress(double plus, int breakMax) {
    if (breakMax <= 0) return 0.89;
    return 0.89 - 0.78 * std::clamp(plus / breakMax, 0.0, 1.0);
}

RingTurn ringTurnOf(int pressed, int selected, int count, bool releasedLeft) {
    if (count <= 0 || pressed == selected) return {};
    // C++ keeps the sign of a remainder, hence the added `count`. With 6 nodes, 5 selected and 1
    // pressed, k is 2: two steps one way, or four clockwise.
    const int k = ((pressed - selected) % count + count) % count;
    if (releasedLeft) return {count - k, true};
    return {k, false};
}

std::string breakPayment(double coin, int material, double costNum) {
    return fmt::format("{}:{},{}:{}", freeCrystal, count(coin), material, count(costNum));
}

// With 30 paid crystals held, a price of 50 gives "10002:30,10001:20"; with 80 held it gives
// "10002:50", and with none "10001:50".
std::string retryPayment(std::optional<double> paid, double retryDia) {
    if (paid && *paid > 0) {
        if (retryDia <= *paid) return fmt::format("{}:{}", paidCrystal, count(retryDia));
        return fmt::format("{}:{},{}:{}", paidCrystal, count(*paid), freeCrystal, count(retryDia - *paid));
    }
    return fmt::format("{}:{}", freeCrystal, count(retryDia));
}

double ownedForPrice(const Record& items, int no) {
    // Item 10001 is the earlier coin, which the server charges alone: counting the paid crystals with it would offer
    // a price that the server then refuses.
    return items[no]["num"].number();
}

} // namespace torva::old::growth
