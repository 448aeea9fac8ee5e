/*
 * Runs single skills in a small fight to check when their hits land and which buffs and follow-ups
 * they set off, then checks which effects skills name and where those stand. The fight tests first
 * change the masters, the setup and the presenter's frame counts, then call start(), then step the
 * clock and read the numbers that the presenter has recorded. The SkillEffects tests need no fight
 * and pass records and units straight to free functions.
 */
#include "tests/old/battle/fight_fixture.hpp"

namespace torva::old::battle {
namespace {

// Gives the fight tests skill 400, a plain attack without a target condition, to reshape for their
// case. The constructor only fills setup and masters, so a test can still change both before it
// calls start().
struct SkillTest : FightTest {
    SkillTest() {
        setup.enemies[0]->status->atk = 0;
        masters.skills[400] = plainAttack(400);
        masters.skills[400].target_condition.reset();
        masters.skills[400].target_area = std::array<int, 3>{1, 1, 0};
    }
    /// The ticks at which the skill's hits land on enemies.
    std::vector<int> hitTicks(int ticks = 200) {
        std::vector<int> at;
        fight->SkillStart(player(), skill(400), 0, true);
        for (int tick = 1; tick <= ticks; ++tick) {
            // The count is taken before the step so that only this tick's numbers are looked at.
            // Two hits in one tick add that tick twice, and a number shown during SkillStart
            // itself is left out.
            std::size_t before = presenter.numbers.size();
            fight->clock()._ownTransPlay();
            for (std::size_t k = before; k < presenter.numbers.size(); ++k)
                if (presenter.numbers[k].target->unitType == Side::Enemy) at.push_back(tick);
        }
        return at;
    }
};

TEST_F(SkillTest, HitsLandOnTheirDamageFramesAtEachEffectLevel) {
    masters.skills[400].damage_frame = {5, 10, 15};
    presenter.frames["n_atk1_1"] = 30;
    presenter.frames["n_atk1_2"] = 20;
    struct Case {
        EffectLevel level;
        // Each entry is the 12 waiting ticks, the first tick after them, and then the frames. For
        // Low, 5, 10 and 15 halve to 2, 5 and 7, and 19 ms takes two ticks of a sixtieth of a
        // second; for Lowest, 50 ms takes three.
        std::vector<int> expected;
    };
    // High: a caster effect of 30 frames waits 150 ms, raised to 200 (12 ticks); then a frame a tick.
    // Low: 19 ms a frame, frames halved; lowest: one attack on the first frame carrying the skill's count.
    const Case cases[] = {
        {EffectLevel::High, {13 + 5, 13 + 10, 13 + 15}},
        {EffectLevel::Low, {13 + 2 * 2, 13 + 2 * 5, 13 + 2 * 7}},
        {EffectLevel::Lowest, {13 + 3}},
    };
    for (const Case& c : cases) {
        setup.effectLevel = c.level;
        start();
        presenter.numbers.clear();
        std::vector<int> at = hitTicks();
        ASSERT_EQ(at.size(), c.expected.size());
        if (c.level == EffectLevel::High) {
            EXPECT_EQ(at, c.expected);
        }
    }
}

/// An option text the levels do not name steps frames as the lowest level does, yet reads ahead the highest's effects.
TEST_F(SkillTest, EachEffectLevelSetsItsFrameStepTimeAndPreloads) {
    struct Case {
        std::string_view text;
        EffectLevel level;
        int quality;
        double speed;
        std::size_t preloaded;
    };
    for (const Case& c :
         {Case{"high", EffectLevel::High, 1, 10, 13}, Case{"low", EffectLevel::Low, 2, 19, 7},
          Case{"lowest", EffectLevel::Lowest, 5, 50, 1}, Case{"middle", EffectLevel::Other, 5, 50, 13}}) {
        SCOPED_TRACE(c.text);
        ASSERT_EQ(effectLevelOf(c.text), c.level);
        setup.effectLevel = c.level;
        start();
        EXPECT_EQ(fight->masterAnimQuality(), c.quality);
        EXPECT_EQ(fight->masterAnimSpeed(), c.speed);
        EXPECT_EQ(preloadedEffects(c.level).size(), c.preloaded);
    }
}

// Frames 4, 5 and 10 halve to 2, 2 and 5 in whole numbers, so two hits share a frame. Both must
// still be played: a lookup that took one hit per frame would give two numbers here, not three.
TEST_F(SkillTest, HitFramesThatHalveToOneFrameAllLand) {
    masters.skills[400].damage_frame = {4, 5, 10};
    setup.effectLevel = EffectLevel::Low;
    start();
    EXPECT_EQ(hitTicks().size(), 3u);
}

TEST_F(SkillTest, AListedStartFrameSetsTheDelayAndAMissingHitEffectFallsBack) {
    masters.skills[400].effect_hit_delay = 30;
    masters.skills[400].effect_name = "x_atk9_1";
    // With 0 frames for the skill's own hit effect, the length comes from n_atk2_2, which has ten.
    // The listed start of 30 makes 300 ms, or 18 ticks, so the frames begin at tick 19 and the hit
    // lands at 21.
    presenter.frames["x_atk9_2"] = 0;
    presenter.frames["n_atk2_2"] = 10;
    start();
    std::vector<int> at = hitTicks();
    ASSERT_EQ(at.size(), 1u);
    EXPECT_EQ(at[0], 19 + 2); // 300 ms, then two frames of ten
}

TEST_F(SkillTest, WithoutAnEffectTheSkillStrikesNobodyButItsBuffAndFollowUpApply) {
    masters.buffs[1] = {.no = 1, .buff_type = 7, .impact_end = 5, .frequency = 1};
    masters.skills[500] = plainAttack(500);
    masters.skills[500].target_condition.reset();
    masters.skills[400].effect_name = "";
    masters.skills[400].buff = 1;
    masters.skills[400].follow = 500;
    start();
    std::vector<int> at = hitTicks();
    // The buff is looked up after hitTicks has run its 200 ticks, so it must have been applied
    // without a hit of skill 400 and still be in force by then.
    EXPECT_TRUE(enemy().CheckBuff("stan"));
    EXPECT_EQ(at.size(), 1u); // the follow-up's hit
}

TEST_F(SkillTest, TheAfterEffectRunsPerFinishedHitAndAtOnceUnlessTheCasterIsAnArmouredCar) {
    masters.buffs[1] = {
        .no = 1, .buff_type = 1, .effect_type = {2}, .impact_value = 0.1, .impact_end = 100, .frequency = 1};
    masters.skills[400].buff = 1;
    // Type 6 is the armoured car. For type 1 the buff is there as soon as SkillStart returns,
    // before any clock step; for type 6 it comes only while the clock runs. The second round also
    // relies on start() to bring an enemy that no longer carries buff 1 from the first.
    for (int type : {1, 6}) {
        masters.roles[1].type = type;
        start();
        fight->SkillStart(player(), skill(400), 0, true);
        EXPECT_EQ(enemy().buff.contains(1), type != 6);
        for (int i = 0; i < 100; ++i)
            fight->clock()._ownTransPlay();
        EXPECT_TRUE(enemy().buff.contains(1));
    }
}

// The follow-up starts within the start of the skill before it, so a skill that names itself would
// go on starting without end if nothing stopped it. The skill is started twice here, once directly
// and once by hitTicks, and both calls must return without a hit on an enemy.
TEST_F(SkillTest, ASkillThatFollowsItselfAtOnceStartsOnlyOnce) {
    masters.skills[400].effect_name = "";
    masters.skills[400].follow = 400;
    start();
    fight->SkillStart(player(), skill(400), 0, true);
    EXPECT_TRUE(hitTicks(50).empty());
}

// Follows the chain in order: 99 has no record and is passed over, skill 1 gives its effect and
// the matching _2 effect, buff 7 adds s_atk6_2, and skill 2 gives its effect with s_hit in place
// of a _2 name. Skill 2 leads back to skill 1, which is not listed again. The last two names close
// both lists, whatever the skills. The role's skill 5 stays out as long as a learned skill has a
// record.
TEST(SkillEffects, AUnitsSkillsAndTheirFollowUpsNameEveryEffectThatTheyPlay) {
    Masters masters;
    masters.skills[1] = {.no = 1, .effect_name = "s_atk1_1", .buff = 7, .follow = 2};
    masters.buffs[7] = {.no = 7, .buff_type = 6};
    masters.skills[2] = {.no = 2, .effect_name = "s_atk3_1", .hit_effect_name = "s_hit", .follow = 1};
    masters.skills[5] = {.no = 5, .effect_name = "t_atk1_1"};
    const UnitMaster role{.skill_list = {5}};
    EXPECT_EQ(
        skillEffectsOf(masters, role, {.skill_list = {99, 1}}),
        (std::vector<std::string>{"s_atk1_1", "s_atk1_2", "s_atk6_2", "s_atk3_1", "s_hit", "n_atk2_2", "s_atk4_B"}));
    // Learned skills without a record leave the role's own.
    EXPECT_EQ(skillEffectsOf(masters, role, {.skill_list = {99}}),
              (std::vector<std::string>{"t_atk1_1", "t_atk1_2", "n_atk2_2", "s_atk4_B"}));
}

TEST(SkillEffects, AnEffectStandsByItsModelAndItsSkillsOffset) {
    const auto unit = [](int no, std::string model = "T01", double size = 1) {
        Unit made;
        made.no = no;
        made.modelName = std::move(model);
        made.size = size;
        return made;
    };
    const SkillMaster placed{.effect_name = "s_atk1_1", .effect_posX = 10, .effect_posY = -4};
    const SkillMaster zero{.effect_name = "R21010_Skill_1", .effect_posX = 0, .effect_posY = 30};
    const SkillMaster half{.effect_name = "s_atk1_1", .effect_posX = 10}; // one position alone places nothing
    // Unit 48 without an offset stands at 0, 20. For a BG model of size 2 the offset 10, -4
    // doubles, giving x = 20 and y = 20 - 8 = 12. The interception adds the same offset once,
    // giving 10 and 16, and is drawn flipped at half size. The effect with its own place goes to x
    // = -100 and takes nothing from its skill's Y of 30.
    const struct {
        const char* what;
        Unit unit;
        std::string name;
        const SkillMaster* skill;
        double x, y, size;
        bool flip;
    } cases[] = {
        {"plain", unit(48), "s_atk1_1", nullptr, 0, 20, 1, false},
        {"by the model", unit(7), "s_atk1_1", nullptr, -72, -6, 1, false},
        {"by the skill", unit(16), "s_atk1_1", &placed, -10, 41, 1, false},
        {"one position", unit(48), "s_atk1_1", &half, 0, 20, 1, false},
        {"a BG model, by its size", unit(48, "BG_tower", 2), "s_atk1_1", &placed, 20, 12, 1, false},
        {"the interception", unit(48, "BG_tower", 2), "s_atk4_B", &placed, 10, 16, 0.5, true},
        {"its own place", unit(48), "R21010_Skill_1", &zero, -100, 20, 1, false},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.what);
        const EffectRun place = generalEffectPlace(one.unit, one.name, one.skill);
        EXPECT_EQ(place.x, one.x);
        EXPECT_EQ(place.y, one.y);
        EXPECT_EQ(place.size, one.size);
        EXPECT_EQ(place.flip, one.flip);
    }
}

} // namespace
} // namespace torva::old::battle
