/*
 * Checks the arithmetic behind the unit enhancement screens: gauges, break limits, the status
 * ring, prices and the remodel boards. The functions take plain numbers or Records shaped like
 * server replies and give values back, so no scene is opened and nothing is sent. Board tests
 * start from boardsWith(), which builds the progress that the board functions read.
 */
#include "old/growth/parts/squad_requests.hpp"
#include "old/growth/rules/enhance.hpp"
#include "platform/runtime.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace torva::old::growth {
namespace {

class EnhanceRules : public testing::Test {
protected:
    Runtime runtime{RuntimeOptions{}};

    // Builds nine boards of seven cells, all open, and then marks the given board and cell pairs
    // as done. Cell 7 is the centre, whose completion finishes a board.
    static Record boardsWith(const std::vector<std::pair<int, int>>& done) {
        Record boards = Record::map();
        for (int board = 1; board <= 9; ++board)
            for (int cell = 1; cell <= 7; ++cell)
                boards.child(std::to_string(board)).set(std::to_string(cell), Record::map({{"set", 0}}));
        for (const auto& [board, cell] : done)
            boards[std::to_string(board)][std::to_string(cell)].set("set", 1);
        return boards;
    }
};

TEST_F(EnhanceRules, TheGaugeOfAStatusWithoutAMaximumDrawsEmpty) {
    // The gauge runs backwards, from 0.89 when empty to 0.11 when full: 5 of 10 gives 0.89 - 0.78
    // / 2 = 0.5. A maximum of 0 must be caught before the division, or the result would not be
    // finite.
    EXPECT_EQ(breakGaugeProgress(0, 0), 0.89);
    EXPECT_EQ(breakGaugeProgress(4, 0), 0.89);
    EXPECT_TRUE(std::isfinite(breakGaugeProgress(4, 0)));
    EXPECT_DOUBLE_EQ(breakGaugeProgress(0, 10), 0.89);
    EXPECT_DOUBLE_EQ(breakGaugeProgress(5, 10), 0.5);
    EXPECT_DOUBLE_EQ(breakGaugeProgress(10, 10), 0.11);
}

TEST_F(EnhanceRules, BreakableStatusesTakeTheirMaximaFromBaseAndRemodel) {
    const Record unit = Record::parse(R"({
        "masterData": {"atk": 120, "def": 100, "hp": 900, "anti_tank": 0, "crit": 5},
        "statusDetail": {"baseStatus": {"atk": 120, "def": 100, "hp": 900},
                         "remodelStatus": {"atk": 17, "def": 0}},
        "strengthen_list": {"2": {"exp": 4}}})");
    const std::vector<BreakStatus> statuses = breakableStatuses(unit);
    ASSERT_EQ(statuses.size(), 3U) << "atk, def and hp; no anti_tank, no crit (number 8)";
    EXPECT_EQ(statuses[0].type, "atk");
    // The limit is 30 percent of base and remodel together, as a whole number: 120 + 17 = 137
    // gives 41.1, so 41, and hp gives 270 from 900.
    EXPECT_EQ(statuses[0].breakMax, 41);
    EXPECT_EQ(statuses[2].breakMax, 270);
    // The strengthen list is keyed by status number, and atk is number 2, so its exp of 4 is the
    // plus value.
    EXPECT_EQ(plusValueOf(unit, statuses[0].no), 4);
}

TEST_F(EnhanceRules, TheRingTurnsTheShorterWayByTheSideOfTheRelease) {
    struct Case {
        int pressed, selected, count;
        bool left;
        int steps;
        bool clockwise;
    };
    // Steps are the shorter way round: from 1 to 5 on a ring of six is 4 one way and 2 the other.
    // Between 5 and 2 both ways are 3. A press on the selected entry gives 0 steps and no
    // direction, even on the left side.
    for (const Case& c : {Case{5, 1, 6, true, 2, true}, Case{3, 1, 6, false, 2, false}, Case{1, 1, 6, true, 0, false},
                          Case{6, 1, 6, true, 1, true}, Case{2, 5, 6, false, 3, false}}) {
        const RingTurn turn = ringTurnOf(c.pressed, c.selected, c.count, c.left);
        EXPECT_EQ(turn.steps, c.steps) << c.pressed << " from " << c.selected;
        EXPECT_EQ(turn.clockwise, c.clockwise) << c.pressed << " from " << c.selected;
    }
}

TEST_F(EnhanceRules, BreaksPayCoinAndMaterialAndRetriesPayPaidCrystalsFirst) {
    EXPECT_EQ(breakItemOf(3), 40004);
    EXPECT_EQ(breakItemOf(7), 40003);
    EXPECT_FALSE(breakItemOf(6));
    EXPECT_EQ(breakPayment(500, 40004, 3), "10001:500,40004:3");
    // Item 10002 is spent first and 10001 covers the rest: with 30 held, a price of 50 splits into
    // 30 and 20. A part that would be 0 is left out of the text, and an unknown balance is treated
    // as none.
    EXPECT_EQ(retryPayment(30, 50), "10002:30,10001:20");
    EXPECT_EQ(retryPayment(60, 50), "10002:50");
    EXPECT_EQ(retryPayment(0, 50), "10001:50");
    EXPECT_EQ(retryPayment(std::nullopt, 50), "10001:50");
    const Request request =
        limitBreakRequest({.pid = Record(7), .key = 3, .retry = true, .payment = "10002:50", .breakMax = 41});
    EXPECT_EQ(request.string(), "reqcode@4011&pid@7&key@3&retry@1&breakItem@10002:50&breakMax@41");
    const Record items = Record::parse(R"({"10001": {"num": 5}, "10002": {"num": 7}})");
    EXPECT_EQ(ownedForPrice(items, 10001), 5) << "the coins alone, without the crystals";
    EXPECT_EQ(ownedForPrice(items, 40004), 0);
}

TEST_F(EnhanceRules, BoardsAdvanceByCompletedCentresWithinTheirRange) {
    const BoardRange own = ownBoards(Record::parse(R"({"rank_max": 5})"));
    // Four finished centres make the fifth board current. Finishing that one too must not lead to
    // a sixth, because rank_max ends the range at 5.
    Record boards = boardsWith({{1, 7}, {2, 7}, {3, 7}, {4, 7}});
    EXPECT_EQ(currentBoard(boards, own), 5);
    EXPECT_EQ(remodelLevel(boards, own), 5);
    EXPECT_EQ(baseTileLevel(boards, 5), 5);
    boards = boardsWith({{1, 7}, {2, 7}, {3, 7}, {4, 7}, {5, 7}});
    EXPECT_EQ(currentBoard(boards, own), 5) << "the last board stays shown once complete";
    const BoardRange single = ownBoards(Record::parse(R"({"rank_max": 1})"));
    EXPECT_EQ(currentBoard(boardsWith({{1, 7}}), single), 1);
    EXPECT_EQ(baseTileLevel(boardsWith({{1, 7}}), 1), 1);
    // Avatars use later boards than the unit itself: quality 3 begins at board 7, so that board's
    // finished centre already gives tile level 2.
    EXPECT_EQ(avatarBoards(Record::parse(R"({"quality": 3, "rank_max": 2})")).startBoardNo, 7);
    EXPECT_EQ(avatarTileLevel(boardsWith({{7, 7}}), 3), 2);
    EXPECT_EQ(avatarTileLevel(boardsWith({{6, 7}}), 2), 1);
}

TEST_F(EnhanceRules, OnlyCellsNotDoneAndTheCentreAfterSixMayBeBought) {
    // With five cells done the sixth may be bought but the centre may not; it opens only when all
    // six around it are done.
    Record boards = boardsWith({{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}});
    EXPECT_FALSE(cellBuyable(boards, 1, 1));
    EXPECT_TRUE(cellBuyable(boards, 1, 6));
    EXPECT_FALSE(cellBuyable(boards, 1, 7)) << "five done";
    boards = boardsWith({{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}});
    EXPECT_TRUE(cellBuyable(boards, 1, 7));
    // A gain of 0 is dropped, and cost is not listed as a gain even with a value of 9.
    const std::vector<Gain> gains = cellGains(Record::parse(R"({"atk": 6, "hp": 0, "cost": 9, "def": 2})"));
    ASSERT_EQ(gains.size(), 2U);
    EXPECT_EQ(gains[0].type, "atk");
    EXPECT_EQ(gains[1].type, "def");
}

} // namespace
} // namespace torva::old::growth
