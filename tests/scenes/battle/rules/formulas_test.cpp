/*
 * Checks the arithmetic of damage, healing and accuracy, and the choice of targets, against
 * numbers worked out by hand. Most tests put units on a `Bench`, give them buffs, and call the
 * rule directly without running a battle. The tables hold one case per row, each on a fresh field
 * so that no buff carries over. Only the test of listed hits plays real battles, because it
 * depends on how the presenter reports back.
 */
#include "scenes/battle/rules/damage.hpp"
#include "scenes/battle/rules/display_rules.hpp"
#include "scenes/battle/rules/targeting.hpp"
#include "tests/scenes/battle/rules/fixtures.hpp"

namespace torva::battle {
namespace {

TEST(BattleDamage, WorkedNumbers) {
    // Level 3 adds two steps of 0.1 to the rate, giving 1.7. From a base of 500 that is 850, less
    // 20 percent fire resistance 680. Luck of 990 per thousand gives 673.2 and 1010 gives 686.8,
    // and the fraction is dropped. A critical multiplies by 1.5: 680 * 1.5 * 0.99 = 1009.8, so
    // 1009.
    const char* fire = "{'rate':1.5,'level_rate':0.1,'level':3,'element':[1]}";
    // Defence divides the attack: 1000 * 1000 / (1000 + 1000) = 500. Ignoring half the defence
    // gives 1000 * 1000 / 1500 = 666, and ignoring more than all of it stops at the full 1000.
    // With rate_status 1 the attacker's 4000 max HP takes the place of its attack, hence 2000. A
    // rate_type of 2 is a fixed amount, untouched by level or critical, and 3 takes a share of the
    // attacker's max HP, a quarter of 4000.
    const struct {
        const char* skill;
        // A bonus of 0.5 here and a reduction of 0.5 on the target multiply: 500 * 1.5 * 0.5 =
        // 375. Conditional bonuses count only when the target matches, so the same 0.5 gives 750
        // against the right ailment and 500 otherwise.
        const char* attackerBuffs;
        // Resistances add up: 20 from the unit and 130 from the buff make 150 percent, which turns
        // 500 into -250. Likewise an element listed twice counts its 20 twice, leaving 300.
        const char* targetBuffs;
        Luck luck;
        double expected;
    } cases[] = {
        {"{}", "[]", "[]", {}, 500},
        {fire, "[]", "[]", {false, 990}, 673},
        {fire, "[]", "[]", {false, 1010}, 686},
        {fire, "[]", "[]", {true, 990}, 1009},
        {"{'element':[1,1]}", "[]", "[]", {}, 300},
        {"{'element':[1]}", "[]", "[{'buff_type':2,'val_no':1,'rate':130}]", {}, -250},
        {"{'anti_def':0.5}", "[]", "[]", {}, 666},
        {"{'anti_def':0.5}", "[{'buff_type':1,'val_no':10,'rate':600}]", "[]", {}, 1000},
        {"{'rate_status':1}", "[]", "[]", {}, 2000},
        {"{'rate_type':2,'rate':70,'level_rate':9,'level':5}", "[]", "[]", {true}, 70},
        {"{'rate_type':3,'rate':0.25}", "[]", "[]", {}, 1000},
        {"{'rate_type':4,'rate':0.3}", "[]", "[{'buff_type':5,'val_no':14,'rate':0.5}]", {}, 450},
        {"{}", "[{'buff_type':5,'val_no':10,'rate':0.5}]", "[{'buff_type':5,'val_no':11,'rate':0.5}]", {}, 375},
        {"{}", "[{'buff_type':5,'val_no':6,'rate':0.5}]", "[{'buff_type':4,'val_no':1}]", {}, 750},
        {"{}", "[{'buff_type':5,'val_no':6,'rate':0.5,'condition':2}]", "[{'buff_type':4,'val_no':1}]", {}, 500},
        {"{}", "[{'buff_type':5,'val_no':16,'rate':1,'condition':4}]", "[]", {}, 1000},
    };
    for (const auto& c : cases) {
        Bench bench;
        Unit& attacker = bench.player(fighter("{'atk':1000,'max_hp':4000}"));
        Unit& target = bench.enemy(fighter("{'def':1000}", "{'element_resist':{'fire':20},'type':[4]}"));
        bench.give(attacker, c.attackerBuffs);
        bench.give(target, c.targetBuffs);
        const Skill skill = parseSkill(json(c.skill));
        EXPECT_EQ(damageOfHit(attacker, target, &skill, c.luck), c.expected)
            << c.skill << c.attackerBuffs << c.targetBuffs;
    }
}

TEST(BattleDamage, MagicSuddenDeathHealingAndAccuracy) {
    Bench bench;
    Unit& mage = bench.player(fighter("{'atk':800,'critical':30}", "{'atk_type':2}"));
    Unit& target = bench.enemy(fighter("{'def':9000,'magic_def':1000,'dodge':130}", "{'critical_def':10}"));
    // Adds 200 percent to damage taken: 800 * 1000 / (1000 + 1000) = 400, tripled to 1200. The
    // mage is measured against magic_def, so the 9000 of ordinary defence plays no part.
    target.suddenDeathRate = 200;
    EXPECT_EQ(damageOfHit(mage, target, nullptr, {}), 1200);
    EXPECT_EQ(criticalChance(mage, target, nullptr), 20);

    bench.give(target, "[{'buff_type':5,'val_no':13,'rate':0.2}]");
    // Half of 800 is 400, raised by the buff to 480, then 480 * 0.99 = 475.2. The critical gives
    // 480 * 1.5 * 1.01 = 727.2. The sudden death rate does not enlarge healing.
    EXPECT_EQ(amountHealed(mage, target, {.rate = 0.5}, {false, 990}), 475);
    EXPECT_EQ(amountHealed(mage, target, {.rate = 0.5}, {true, 1010}), 727);

    // Hit 100 less dodge 130, not clamped at zero. The two buffs given next replace this result
    // outright, and the mage's 0 wins over the target's 100, so the order of these steps matters.
    EXPECT_EQ(hitChance(mage, target, nullptr), -30);
    bench.give(target, "[{'buff_type':4,'val_no':7,'condition':2}]");
    EXPECT_EQ(hitChance(mage, target, nullptr), 100);
    bench.give(mage, "[{'buff_type':4,'val_no':3}]");
    EXPECT_EQ(hitChance(mage, target, nullptr), 0);
}

TEST(BattleDamage, EveryListedHitIsDealtOnceHoweverManyTheAnimationReports) {
    struct Animator : Recorder {
        int reported = 0;
        void playHits(const Unit&, const Effect&, std::vector<int>, std::function<void()> hit, Done done) override {
            // Reports fewer or more hits than the three listed, then completes twice. Missing hits
            // still have to be dealt, while surplus hits and the second completion must have no
            // effect.
            for (int i = 0; i < reported; ++i)
                hit();
            done();
            done();
        }
    };
    const Record striker =
        fighter("{'speed':200}", "{'active_skill_data':[{'rate_type':2,'rate':400,'damage_timing':[5,9,30]}]}");
    for (const int reported : {0, 2, 5}) {
        Random random(1);
        Animator shown;
        shown.reported = reported;
        Battle(stageOf({striker}, {{fighter()}}), random, shown).start();
        // Three hits of 400 make 1200 against 1000 HP, yet the target falls once.
        EXPECT_EQ(shown.all("number"), "e0:400 e0:400 e0:400");
        EXPECT_EQ(shown.all("fall") + " " + shown.all("end"), "e0 won");
    }
    // An animation of 8 frames moves frame 11 to its last, 7, while one of 12 leaves it alone.
    // Frames never go below 1, even when the length is 0.
    EXPECT_THAT(fitHitFrames({1, 11}, 8), testing::ElementsAre(1, 7));
    EXPECT_THAT(fitHitFrames({1, 11}, 12), testing::ElementsAre(1, 11));
    EXPECT_THAT(fitHitFrames({1, 11}, 0), testing::ElementsAre(1, 1));
}

TEST(BattleUnits, TheBackRowCostsCharactersSpeedAndHate) {
    const Record data = fighter("{'hate':90}", "{'position':'back'}");
    const auto stats = [](const Unit& unit) { return std::pair(unit.status[Stat::Speed], unit.status[Stat::Hate]); };
    Unit player = newBattleUnit(data, {Side::Player, 1});
    // The row sets hate, 25 at the back and 100 in front, and the 90 in the status shows in
    // neither. Enemies lose nothing at the back unless they are in the arena.
    EXPECT_EQ(stats(player), std::pair(80.0, 25.0));
    player.positionChange();
    EXPECT_EQ(stats(player), std::pair(100.0, 100.0));
    EXPECT_EQ(stats(newBattleUnit(data, {Side::Enemy})), std::pair(100.0, 100.0));
    EXPECT_EQ(stats(newBattleUnit(data, {.side = Side::Enemy, .inArena = true})), std::pair(80.0, 25.0));
}

TEST(BattleTargeting, WorkedChoices) {
    const struct {
        Targeting targeting;
        const char* expected;
        TargetOptions options = {};
        BattleType type = BattleType::Normal;
    } cases[] = {
        {{.count = -1}, "231"},
        {{Area::FrontRow, 9}, "23"},
        {{Area::BackRow, 9}, "1"},
        {{Area::BackRow, 9}, "231", {}, BattleType::GuildRaid},
        {{Area{4}, 9}, ""},
        {{.count = 2, .select = Select::LowestHpShare}, "32"},
        {{Area::BothRows, 3, Select::HighestStat, 7}, "123"},
        {{Area::BothRows, 3, Select::LowestStat, 7}, "312"},
        {{Area::BothRows, 3, Select::WithAbnormal, 1}, "3"},
        {{Area::BothRows, 3, Select::WithAbnormal, 10}, ""},
        {{Area::BothRows, 3, Select::OfClass, 1}, "31"},
        {{.select = Select{8}}, ""},
        {{.count = -1}, "4", {.amongFallen = true}},
    };
    for (const auto& c : cases) {
        Bench bench(c.type);
        // The back row costs 20 speed, so this unit ties with the next at 120. Ties keep the
        // team's order in both directions, hence "123" for the highest and "312" for the lowest.
        bench.player(fighter("{'speed':140}", "{'position':'back'}"));
        bench.player(fighter("{'speed':120,'hp':900}", "{'class':2}"));
        bench.give(bench.player(fighter("{'speed':80,'hp':500}")), "[{'buff_type':4,'val_no':1}]");
        bench.player(fighter("{'hp':0}"));
        std::string chosen;
        // Without a ranking the front row comes first, hence "231". A guild raid ignores rows, and
        // a code that is not known chooses nobody.
        for (const Unit* unit : selectTargets(*bench.field, bench.field->players, c.targeting, c.options))
            chosen += std::to_string(unit->index);
        // `c` refers into the array, so the difference is the number of the failing row.
        EXPECT_EQ(chosen, c.expected) << &c - cases;
    }
}

TEST(BattleTargeting, TheArenaDrawsByHateAndIgnoresTheMark) {
    Bench bench(BattleType::Arena);
    Unit& front = bench.enemy();
    Unit& back = bench.enemy(fighter("{}", "{'position':'back'}"));
    int frontDraws = 0;
    for (int i = 0; i < 2000; ++i)
        frontDraws += selectTargets(*bench.field, bench.field->enemies, {}, {.preferred = &back}).front() == &front;
    // Hate of 100 against 25 gives the front 100 / 125 of the draws, 1600 of 2000. The margin of
    // 60 is over three standard deviations. The preferred unit at the back does not shift this.
    EXPECT_NEAR(frontDraws, 1600, 60);
    // Asking for three of two units yields each one once, not a repeat.
    EXPECT_THAT(selectTargets(*bench.field, bench.field->enemies, {.count = 3}),
                testing::UnorderedElementsAre(&front, &back));
}

} // namespace
} // namespace torva::battle
