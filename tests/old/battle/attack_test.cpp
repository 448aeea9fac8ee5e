/*
 * Checks, on a real Fight, how much a blow takes off and which units a skill aims at. The tests
 * shape setup and masters, let start() build the fight from them, then adjust the live units and
 * call AttackFunc, SetBuff or GetTargetConditions directly, so no cooldown has to run out first.
 * Results are read from hit points, the damage totals and what the recording presenter kept. Exact
 * numbers can be compared because the fixture's units hit reliably and without criticals unless a
 * test changes that.
 */
#include "tests/old/battle/fight_fixture.hpp"

namespace torva::old::battle {
namespace {

// Skill 200 is a plain attack for the tests to reshape, while skill 100 stays as the fixture made
// it. Buff 1 gives its bearer back 0.3 of a hit; buff 2 returns 0.5 of it to the striker.
struct AttackTest : FightTest {
    AttackTest() {
        masters.skills[200] = plainAttack(200);
        masters.buffs[1] = {.no = 1, .buff_type = 8, .impact_value = 0.3, .impact_end = 10, .frequency = 1};
        masters.buffs[2] = {.no = 2, .buff_type = 3, .impact_value = 0.5, .impact_end = 10, .frequency = 1};
    }
    // Returns the net loss: what the enemy absorbs during the attack is already taken off, so a
    // blow of 100 with 30 absorbed gives 70, and a miss gives 0.
    double strike(int skillNo = 100) {
        double before = enemy().status.hp;
        fight->AttackFunc(skill(skillNo), player(), enemy());
        return before - enemy().status.hp;
    }
};

TEST_F(AttackTest, DamageFollowsTheFormulaAndTheTypeTriangle) {
    struct Case {
        const char* what;
        Status attacker;
        double def, antiMissile;
        int hitType, defType;
        BattleKind kind;
        double expected;
    };
    // Type 1 counts 1.5 against type 2 and 0.75 against type 3. A def of 1000 halves atk, an
    // anti_missile of 1000 halves guidance, and neither lessens anti_tank. The last row repeats 1
    // against 2 for a union boss: 100 * 1.5 * 2 = 300.
    const Case cases[] = {
        {"durability halves bombardment", {.atk = 100, .acc = 1000}, 1000, 0, 1, 1, BattleKind::Normal, 50},
        {"no durability lets it all through", {.atk = 100, .acc = 1000}, 0, 0, 1, 1, BattleKind::Normal, 100},
        {"interception softens bombing", {.guidance = 100, .acc = 1000}, 0, 1000, 1, 1, BattleKind::Normal, 50},
        {"armour-piercing ignores defences",
         {.anti_tank = 100, .acc = 1000},
         1000,
         1000,
         1,
         1,
         BattleKind::Normal,
         100},
        {"type 1 against 2", {.atk = 100, .acc = 1000}, 0, 0, 1, 2, BattleKind::Normal, 150},
        {"type 1 against other", {.atk = 100, .acc = 1000}, 0, 0, 1, 3, BattleKind::Normal, 75},
        {"type 2 against other", {.atk = 100, .acc = 1000}, 0, 0, 2, 3, BattleKind::Normal, 150},
        {"other type against 1", {.atk = 100, .acc = 1000}, 0, 0, 0, 1, BattleKind::Normal, 150},
        {"a union boss doubles a strong player", {.atk = 100, .acc = 1000}, 0, 0, 1, 2, BattleKind::UnionBoss, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setup.kind = c.kind;
        masters.skills[200].hit_type = c.hitType;
        masters.monsters[1].def_type = c.defType;
        // Setup and masters are changed before this and the units' status after it, since a new
        // fight brings new units.
        start();
        player().status = c.attacker;
        enemy().status.def = c.def;
        enemy().status.anti_missile = c.antiMissile;
        EXPECT_EQ(strike(200), c.expected);
    }
}

// Role 1 now defends as type 2, so the enemy's blow is 100 * 1.5 = 150. With the doubling that a
// player gets it would be 300.
TEST_F(AttackTest, AnEnemyKeepsItsFactorInAUnionBossFight) {
    setup.kind = BattleKind::UnionBoss;
    masters.roles[1].def_type = 2;
    start();
    enemy().status = {.hp = 1, .atk = 100, .acc = 1000};
    double before = player().status.hp;
    fight->AttackFunc(skill(100), enemy(), player());
    EXPECT_EQ(before - player().status.hp, 150);
}

TEST_F(AttackTest, HitsTakeTheirMultipliersInTurnAndCriticalsComeBeforeTheFlatDamage) {
    masters.skills[200].count = 3;
    masters.skills[200].skill_damage_value = {1.0, 0.5};
    start();
    // Three hits share two multipliers, so the third hit starts the list again: 1.0, 0.5, 1.0.
    EXPECT_EQ(strike(200), 100 + 50 + 100);

    masters.skills[200] = plainAttack(200);
    masters.skills[200].fixDamage = 7;
    start();
    player().status.crit = 100;
    player().status.crit_dam = 50;
    // The critical adds 50 percent to 100 and the flat 7 follows, unmultiplied. The other order
    // would give 107 * 1.5 = 160.5.
    EXPECT_EQ(strike(200), 157);
    EXPECT_TRUE(presenter.numbers.back().number.critical);
}

TEST_F(AttackTest, AccuracyIsAPercentageAndNeverNothingOutsideTheSandbox) {
    auto landed = [&](double acc, double dodge, bool sandbox) {
        setup.sandbox = sandbox;
        start();
        player().status.acc = acc;
        enemy().status.dodge = dodge;
        // 4000 blows of 100 take 400000 at most, so the enemy outlives the whole sample and a hit
        // still shows as a loss.
        enemy().status.hp = 1e12;
        enemy().status.maxHP = 1e12;
        int hits = 0;
        for (int i = 0; i < 4000; ++i)
            hits += strike() > 0;
        return hits / 4000.0;
    };
    // The chance is accuracy less dodge, in percent: 120 - 30 = 90. At 50 - 50 = 0 about one blow
    // in a hundred still lands outside the sandbox.
    EXPECT_NEAR(landed(120, 30, false), 0.9, 0.03);
    EXPECT_NEAR(landed(50, 50, false), 0.01, 0.01);
    // The tolerance above would also accept 0, so this line is what proves that some blows land.
    EXPECT_GT(landed(50, 50, false), 0);
    // Must come before the sandbox run, because the presenter keeps its records from one fight to
    // the next.
    EXPECT_TRUE(presenter.informations.empty());
    EXPECT_EQ(landed(50, 50, true), 0);
    ASSERT_FALSE(presenter.informations.empty()) << "the sandbox names the attack that cannot hit";
    EXPECT_EQ(presenter.informations.back(), "no1→no1への攻撃時\n命中が0になりました[debug表示]");
}

TEST_F(AttackTest, TheNoDamageWindowSparesThePlayersAndClosesOnTheOwnClock) {
    setup.noDamageTime = 2;
    start();
    fight->continueWith(setup.players);
    EXPECT_TRUE(fight->noDamageActive());
    enemy().status.atk = 500;
    fight->AttackFunc(skill(100), enemy(), player());
    EXPECT_EQ(player().status.hp, 1000);
    EXPECT_EQ(presenter.numbers.back().number.amount, 0);
    const auto ticks = [&](int count) {
        for (int i = 0; i < count; ++i)
            fight->clock()._ownTransPlay();
    };
    // A step completes on its 61st tick. Two battle seconds of window close with the third countdown step, and the
    // next window counts afresh.
    for (int window = 1; window <= 2; ++window) {
        SCOPED_TRACE(window);
        // After 123 ticks two steps are complete (61 and 122) and the window is open; 61 more make
        // 184, just past the third step at 183.
        ticks(2 * 61 + 1);
        EXPECT_TRUE(fight->noDamageActive());
        ticks(61);
        EXPECT_FALSE(fight->noDamageActive());
        fight->continueWith(setup.players);
    }
}

TEST_F(AttackTest, AbsorptionHealsAfterEveryLandedHit) {
    masters.skills[200].skill_damage_value = {1.01};
    start();
    fight->SetBuff(enemy(), skill(100), masters.buffs[1], player());
    // 0.3 of 101 is 30.3, and 31 is given back, so the absorbed share is rounded up.
    EXPECT_EQ(strike(200), 101 - 31);

    masters.skills[200].count = 3;
    start();
    fight->SetBuff(enemy(), skill(100), masters.buffs[1], player());
    // With three hits, each of them is followed by three shares of 31: 303 lost, 279 healed, 24
    // net. Taking the share from the sum of the hits would give another number.
    EXPECT_EQ(strike(200), 3 * (101 - 3 * 31));
}

TEST_F(AttackTest, AFixedAmountOfTheSkillDoesNotReplaceTheAbsorbedOne) {
    masters.skills[200].absolute_damage = 100;
    start();
    fight->SetBuff(enemy(), skill(100), masters.buffs[1], player());
    fight->SetBuff(player(), skill(100), masters.buffs[2], enemy());
    fight->SetBuff(enemy(), skill(100), masters.buffs[2], player());
    // The blow, its absorption, its reflection and the reflection's own absorption each end.
    double before = player().status.hp;
    // The enemy heals 30, not the skill's fixed 100. The player bears a reflection too, but it
    // does not answer the reflected 50, or the enemy would have lost more than 70.
    EXPECT_EQ(strike(200), 100 - 30);
    EXPECT_EQ(before - player().status.hp, 50);
    EXPECT_EQ(fight->allDemage(), 100);
}

TEST_F(AttackTest, AReflectionCountsAsDamageOnlyFromAPlayer) {
    start();
    fight->SetBuff(enemy(), skill(100), masters.buffs[2], player());
    strike();
    EXPECT_EQ(player().status.hp, 1000 - 50);
    EXPECT_EQ(fight->allDemage(), 100);
    // The 50 thrown back is booked to the enemy that reflected it, while the fight's total holds
    // just the player's blow of 100.
    EXPECT_EQ(enemy().attackDamageTotal, 50);

    start();
    fight->SetBuff(player(), skill(100), masters.buffs[2], enemy());
    fight->AttackFunc(skill(100), enemy(), player());
    EXPECT_EQ(fight->allDemage(), 50);
}

// Six enemies of 100 to 600 hit points, both rows full, so a chosen slot can be told by its hit
// points.
struct TargetTest : FightTest {
    TargetTest() {
        for (int slot = 1; slot <= 6; ++slot)
            setup.enemies[static_cast<std::size_t>(slot - 1)] = UnitRecord{.no = 1, .status = sturdy(100.0 * slot)};
    }
    // Overwrites both target fields on each call, so no aim inherits the area or condition of the
    // one before. The condition holds a kind and a count; without one, the area alone decides.
    Targets aim(std::array<int, 3> area, std::optional<std::array<int, 2>> condition,
                const GivenTargets* given = nullptr) {
        auto entry = skill(100);
        entry->MASTER.target_area = area;
        entry->MASTER.target_condition = condition;
        return fight->GetTargetConditions(player(), *entry, given);
    }
    // Keeps order and repeats, since a unit may be chosen several times in one aim.
    static std::vector<int> slots(const Targets& targets) {
        std::vector<int> indices;
        for (const Unit* unit : targets)
            indices.push_back(unit->index);
        return indices;
    }
};

TEST_F(TargetTest, TheWeightedDrawFavoursTheFirstCandidates) {
    start();
    std::array<int, 7> taken{};
    Targets draws = aim({1, 0, 0}, std::array<int, 2>{0, 21000});
    ASSERT_EQ(draws.size(), 21000u);
    for (const Unit* unit : draws)
        ++taken[static_cast<std::size_t>(unit->index)];
    // Slot 1 should be drawn about 6000 times in 21000 and slot 6 about 1000 times. Index 0 of the
    // array stays unused, as slots count from 1.
    EXPECT_NEAR(taken[1] / 21000.0, 30.0 / 105, 0.015);
    EXPECT_NEAR(taken[6] / 21000.0, 5.0 / 105, 0.01);
    // Area {1, 1, 0} is the front row, slots 1 to 3, so four places are enough. Slot 1 should take
    // about 4000 of the 9600 draws.
    std::array<int, 4> front{};
    for (const Unit* unit : aim({1, 1, 0}, std::array<int, 2>{0, 9600}))
        ++front[static_cast<std::size_t>(unit->index)];
    EXPECT_NEAR(front[1] / 9600.0, 40.0 / 96, 0.02);
    EXPECT_EQ(front[0], 0);
}

TEST_F(TargetTest, ConditionsChooseByHitPointsBuffsClassAndGivenTargets) {
    setup.enemies[4]->status = sturdy(100); // slot 5 ties with slot 1
    start();
    enemy(2).status.hp = 100; // half of its full hit points
    // Slots 1, 2 and 5 all stand at 100 hit points and the lowest slot wins the tie. The count of
    // 2 names that unit twice instead of adding the next one.
    EXPECT_EQ(slots(aim({1, 0, 0}, std::array<int, 2>{1, 2})), (std::vector{1, 1}));
    EXPECT_EQ(slots(aim({1, 0, 0}, std::array<int, 2>{2, 1})), (std::vector{6}));
    // Kind 3 goes by the share of full hit points: slot 2 has 100 of 200, the others are whole.
    EXPECT_EQ(slots(aim({1, 0, 0}, std::array<int, 2>{3, 1})), (std::vector{2}));
    EXPECT_EQ(slots(aim({1, 0, 0}, std::array<int, 2>{4, 1})), (std::vector{1}));
    fight->SetBuff(enemy(3), skill(100), {.no = 9, .buff_type = 7, .impact_end = 5}, player());
    EXPECT_EQ(slots(aim({1, 0, 0}, std::array<int, 2>{5, 2})), (std::vector{3, 3}));
    EXPECT_TRUE(aim({1, 0, 0}, std::array<int, 2>{6, 1}).empty());
    EXPECT_EQ(aim({1, 0, 0}, std::array<int, 2>{7, 1}).size(), 6u);
    GivenTargets given{{4, &enemy(4)}, {2, &enemy(2)}};
    // Given targets come in the order of their keys, not as written, and the count repeats the
    // whole list.
    EXPECT_EQ(slots(aim({1, 0, 0}, std::array<int, 2>{9, 2}, &given)), (std::vector{2, 4, 2, 4}));
    EXPECT_TRUE(aim({1, 0, 0}, std::array<int, 2>{9, 1}).empty());
    EXPECT_TRUE(aim({1, 0, 0}, std::array<int, 2>{10, 1}).empty());
    EXPECT_EQ(slots(aim({0, 0, 1}, std::nullopt)), (std::vector{1}));
    // The enemy in slot 1 has index 1 as well, so only the address shows that the skill aims at
    // its own user.
    EXPECT_EQ(aim({0, 0, 1}, std::nullopt).front(), &player());
}

TEST_F(TargetTest, AnEmptyRowSendsTheAimToTheOther) {
    for (int slot = 1; slot <= 3; ++slot)
        setup.enemies[static_cast<std::size_t>(slot - 1)].reset();
    start();
    EXPECT_EQ(slots(aim({1, 1, 0}, std::nullopt)), (std::vector{4, 5, 6}));
    setup = {};
    // Clearing the setup also removed the player, who is needed here as the one who aims.
    setup.players[0] = UnitRecord{.no = 1, .status = sturdy(), .skill_list = {100}};
    setup.enemies[1] = UnitRecord{.no = 1, .status = sturdy()};
    start();
    EXPECT_EQ(slots(aim({1, 2, 0}, std::nullopt)), (std::vector{2}));
}

} // namespace
} // namespace torva::old::battle
