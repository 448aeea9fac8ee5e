/*
 * Checks the growth rules as plain functions on small hand-written records, with tables of cases
 * and no window opened. The feeding tests share one short level table, so their expected numbers
 * can be worked out by hand. The upper-class test measures its prices against what a new account
 * owns, so the Game has to exist before the rule is called.
 */
#include "core/game_state.hpp"
#include "scenes/team/growth/rules/classes.hpp"
#include "scenes/team/growth/rules/feeding.hpp"
#include "scenes/team/growth/rules/skill_price.hpp"
#include "scenes/team/growth/rules/voices.hpp"
#include "tests/support/game.hpp"

namespace torva::team {
namespace {

// The exp column is a running total from level 1, and the rows are out of order on purpose, so
// byLevel has to arrange them.
Feeding feedingAt(int level, double exp, int cap) {
    const Record rows = Record::parse(
        R"([{"level":4,"exp":2000}, {"level":1,"exp":0}, {"level":2,"exp":200}, {"level":3,"exp":1000}])");
    return {byLevel(rows), level, exp, cap};
}

// Cap 3 lies 1000 exp away, so at 300 each the fourth piece is the last useful one (1000 / 300
// rounded up). Stock limits it further, and an item worth 0 exp gives 0.
TEST(Feeding, OffersNoMoreThanReachesTheCap) {
    const struct {
        double expEach, stock;
        int most;
    } cases[] = {{300, 10, 4}, {300, 2, 2}, {500, 10, 2}, {300, 0, 0}, {0, 10, 0}};
    for (const auto& [expEach, stock, most] : cases)
        EXPECT_EQ(feedingAt(1, 0, 3).mostUseful(expEach, stock), most) << expEach << " x " << stock;
}

// 600 exp lies halfway between 200 and 1000, hence level 2 with share 0.5. Surplus exp does not
// pass the cap: 2500 under cap 3 stays at level 3 with a full bar.
TEST(Feeding, PreviewsStopAtTheCapAndTheLastLevelIsFull) {
    const struct {
        double gained;
        int cap, level;
        double share;
    } cases[] = {{100, 3, 1, 0.5}, {200, 3, 2, 0}, {600, 3, 2, 0.5}, {2500, 3, 3, 1}, {2000, 4, 4, 1}, {9999, 4, 4, 1}};
    for (const auto& [gained, cap, level, share] : cases) {
        const Feeding fed = feedingAt(1, 0, cap).after(gained);
        EXPECT_EQ(fed.level, level) << gained;
        EXPECT_EQ(fed.share(), share) << gained;
    }
    // Three levels at 2.5 give 7.5, and 10 + 7.5 is cut down to 17, not rounded up.
    EXPECT_EQ(raisedStatus(10, gainsOver(Record::map({{"atk", 2.5}}), 3)["atk"]), 17);
}

TEST(Feeding, ThePanelsCapFollowsTheKindOfUnit) {
    Game game;
    const std::pair<const char*, int> cases[] = {{R"({"no":2001,"fid":1})", 5},
                                                 {R"({"no":3,"rank":1})", 4},
                                                 {R"({"no":101,"rank":2})", 40},
                                                 {R"({"no":101,"rank":0})", 100},
                                                 {R"({"no":101,"rank":9})", 1}};
    for (const auto& [unit, cap] : cases)
        EXPECT_EQ(panelLevelCap(Record::parse(unit), feedingAt(1, 0, 1).levels), cap) << unit;
}

// From level 3, three steps pay for rows 4, 5 and 6 and skip row 3: 10 + 15 points, 2 + 3
// materials, 100 + 200 coins. The material number stays that of the first paid row, 7.
TEST(SkillPrice, SumsTheLevelsToCome) {
    const Record skill = Record::parse(R"({"level":3, "level_cost":{"3":{"skill_point":99},
        "4":{"skill_point":10,"cost":[7,2],"coin":100}, "5":{"cost":[8,3],"coin":200}, "6":{"skill_point":15}}})");
    const SkillPrice price = SkillPrice::of(skill, 3);
    EXPECT_EQ(std::tuple(price.points, price.materialNo, price.materials, price.coins), std::tuple(25, 7, 5, 300));
    // Without max_level the top is 10, so level 3 leaves 7 steps; below, level -1 counts as 0.
    EXPECT_EQ(mostSkillSteps(skill), 7);
    EXPECT_EQ(mostSkillSteps(Record::map({{"level", -1}, {"max_level", 5}})), 5);
}

// Levels are tested before coins and coins before materials. A class not owned fails even a
// required level of 0, while exactly 10000 coins are enough.
TEST(UpperClasses, NameTheFirstObstacle) {
    Game game;
    const std::pair<const char*, ClassObstacle> cases[] = {
        {R"({"class_level":[[1,1],[7,0]], "coin":99999})", ClassObstacle::Levels},
        {R"({"class_level":[[1,2]]})", ClassObstacle::Levels},
        {R"({"class_level":[[1,1]], "coin":10001, "cost":[[10046,1]]})", ClassObstacle::Coins},
        {R"({"coin":10000, "cost":[[10030,5],[10046,1]]})", ClassObstacle::Materials},
        {R"({"coin":10000, "cost":[[10030,5]]})", ClassObstacle::None}};
    for (const auto& [entry, obstacle] : cases)
        EXPECT_EQ(classObstacle(Record::parse(entry)), obstacle) << entry;
}

TEST(VoiceLines, AreTheKnownKeysWithTheAffectionLineLocked) {
    const std::vector<std::string> files{"101_Home1.mp3", "Joy.mp3", "101_Skill.mp3", "101_Level.mp3"};
    const auto lines = voiceLines(files, 4);
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0].label, "ホーム１");
    EXPECT_TRUE(lines[1].locked);
    EXPECT_EQ(voiceLines(files, 5)[1].label, "親愛");
}

} // namespace
} // namespace torva::team
