/*
 * Checks the gachas by rolling them: the shown rates against many draws, a gacha that goes up in
 * steps, and one limited by both count and time. Each test starts from the same set balance of
 * 1000 free crystals, so the checks can state exact remainders.
 */
#include "tests/localserver/server_test.hpp"

#include <fmt/format.h>

namespace torva::server {
namespace {

class GachaServer : public ServerTest {
protected:
    // The coins and the equipment limit are set high enough for 1500 draws in one test. `uid`
    // stands further down, but members are initialised before this body runs.
    GachaServer() {
        server.editAccount(uid, [](Record& document) {
            document.child("stacks").set(item::coin, 10'000'000);
            document.child("stacks").set(item::freeCrystal, 1000);
            document.set("equip_max", 5000);
            document.set("tutorialState", tutorialFinished);
        });
    }
    Record roll(int no, int count) { return server.ask(uid, fmt::format("reqcode@1101&flag@{}&count@{}", no, count)); }

    int uid = server.makeAccount();
};

TEST_F(GachaServer, DrawsAtTheRatesItShows) {
    // Reads the rates that a player sees and flattens the genres into one map from prize number to
    // percentage.
    const auto shownRates = [&](int gacha) {
        std::map<int, double> rates;
        for (const Record& genre : server.ask(uid, fmt::format("reqcode@1102&no@{}", gacha))["contents"].values())
            for (const Record& prize : genre["items"].values())
                rates[prize["no"].integer()] = std::stod(prize["par"].text());
        return rates;
    };
    for (const Record& gacha : server.ask(uid, "reqcode@1100")["gachaMasters"].values()) {
        double total = 0;
        for (const auto& [no, percent] : shownRates(gacha["no"].integer()))
            total += percent;
        // Shown percentages are rounded text, so their sum may miss 100 by a little.
        EXPECT_NEAR(total, 100, 0.1) << gacha["no"].text();
    }

    constexpr int draws = 1500;
    std::map<int, double> drawn;
    // 150 rolls of 10 make 1500 draws, and each adds 100/1500, about 0.067, to its prize. The map
    // thus ends up in percent, like the shown rates.
    for (int i = 0; i < draws / 10; ++i)
        for (const Record& row : roll(5, 10)["getItemDatas"].values())
            drawn[row["chara_no"].integer()] += 100.0 / draws;
    // Allows four standard errors, slightly overestimated. For a 10 percent prize, the root of 10
    // * 100 / 1500 is about 0.82, so it may be off by about 3.3. A prize never drawn counts as 0.
    for (const auto& [no, percent] : shownRates(5))
        EXPECT_NEAR(drawn[no], percent, 4 * std::sqrt(percent * 100 / draws)) << no;
}

TEST_F(GachaServer, StepsAdvanceOnlyByTheirOwnPaidRoll) {
    // Each step takes its own count: 3, then 5, then 10. A count from another step is refused and
    // leaves the step as it was. After the third, the step stays at 3.
    EXPECT_NE(errorOf(roll(2, 5)), "");
    EXPECT_EQ(roll(2, 3)["rollcount10"][2].integer(), 2);
    EXPECT_NE(errorOf(roll(2, 3)), "");
    EXPECT_EQ(roll(2, 5)["costData"][1].integer(), item::paidCrystal);
    EXPECT_EQ(roll(2, 10)["rollcount10"][2].integer(), 3);
    EXPECT_EQ(held(uid, item::freeCrystal), 500);
}

TEST_F(GachaServer, TheTimeSaleEndsByItsLimitOrItsClockAndReturnsNextDay) {
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(errorOf(roll(3, 1)), "");
    EXPECT_NE(errorOf(roll(3, 1)), "");
    now += secondsPerDay;
    EXPECT_EQ(errorOf(roll(3, 1)), "");
    // Just one roll was made this day, so the daily limit isn't reached. This refusal comes from
    // the clock.
    now += secondsPerHour;
    EXPECT_EQ(errorOf(roll(3, 1)), "時間外のガチャです");
    // Four rolls were accepted and cost 200 together. The two refused ones took nothing.
    EXPECT_EQ(held(uid, item::freeCrystal), 800);
}

} // namespace
} // namespace torva::server
