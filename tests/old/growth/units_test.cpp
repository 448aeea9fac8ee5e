/*
 * Checks the rules for units on small hand-made tables, so that the expected numbers can be worked
 * out from the test itself. They cover the form a unit is listed under, squads after a change of
 * avatar, affection and candies, the experience gauge, skill slots, badges, and voice and episode
 * rows. Some rules return a value, others change the Records passed to them, and those that need
 * master data read what a test has put into DB_MASTER_DATA beforehand.
 */
#include "core/game_state.hpp"
#include "old/growth/rules/units.hpp"

#include "tests/old/growth/rules_fixture.hpp"

#include <gmock/gmock.h>

namespace torva::old::growth {
namespace {

// The empty fixtures give their tests a suite name; their set-up is that of GrowthRules.
class AffectionRules : public GrowthRules {};
class UnitBadges : public GrowthRules {};
class UnitDetailRules : public GrowthRules {};
class UnitProfileRules : public GrowthRules {};

/// A base unit 16 with two avatar variants, 1016 and 1017.
class UnitRules : public GrowthRules {
protected:
    UnitRules() {
        Record roles = Record::map();
        // `base` 0 marks a unit's own form; in a variant it holds the number of the unit it
        // belongs to.
        roles.set(16, Record::map({{"no", 16}, {"base", 0}, {"hp", 900}, {"atk", 120}, {"crit", 5}}));
        roles.set(1016, Record::map({{"no", 1016}, {"base", 16}, {"hp", 980}, {"atk", 110}, {"crit", 9}}));
        roles.set(1017, Record::map({{"no", 1017}, {"base", 16}, {"hp", 900}, {"atk", 120}}));
        roles.set(18, Record::map({{"no", 18}, {"base", 0}}));
        DB_MASTER_DATA().set("roles", roles);
    }

    // Builds a list with one team, which slotsOf() reads back as teams[1].
    static Record squads(std::vector<int> slots) {
        Record numbers = Record::list();
        for (const int no : slots)
            numbers.push(no);
        return Record::list({Record::map({{"team_no", numbers}})});
    }

    static std::vector<int> slotsOf(const Record& teams) {
        std::vector<int> slots;
        for (const Record& no : teams[1]["team_no"].values())
            slots.push_back(no.integer());
        return slots;
    }
};

TEST_F(UnitRules, AUnitWearingAnAvatarIsListedUnderTheAvatarWhoseInstanceItWears) {
    // Keyed by unit number, as the shared login fill keys them: the lookup must go by `pid`.
    const Record avatars = Record::parse(R"({"1016": {"pid": 7, "no": 1016}, "1017": {"pid": 8, "no": 1017}})");
    // The rows cover an avatar that is owned, one that is not, and none at all. Row 1 wears `pid`
    // 8, which is 1017; looking up the key 8 in `avatars` would find nothing.
    const Record rows = Record::parse(R"([{"pid": 1, "no": 16, "avatar_pid": 8},
                                          {"pid": 2, "no": 18, "avatar_pid": 99},
                                          {"pid": 3, "no": 17, "avatar_pid": 0}])");
    // Unit 9 is filed beforehand and missing from the rows, which shows that the list is merged in
    // and does not replace what is there.
    Record partners = Record::parse(R"({"9": {"pid": 9, "no": 20}})");
    fileUnitList(partners, avatars, rows);
    EXPECT_EQ(partners[1]["no"].integer(), 1017);
    EXPECT_EQ(partners[2]["no"].integer(), 18) << "an avatar that the player lacks leaves the unit's own number";
    EXPECT_EQ(partners[3]["no"].integer(), 17);
    EXPECT_EQ(partners[9]["no"].integer(), 20) << "units that the reply does not name stay";
}

TEST_F(UnitRules, ChangingTheAvatarRewritesEverySquadSlotThatHeldThePreviousForm) {
    Record unit = Record::map({{"pid", 1}, {"no", 1016}, {"avatar_pid", 7}});
    // Both 1016, the form worn so far, and 16, the unit's own number, stand for this unit and must
    // become 1017. The 18 is another unit and the -1 no unit, so both stay.
    Record teams = squads({1016, 18, 16, -1});
    fileAvatarChange(unit, teams, Record::parse(R"({"chara_data": {"no": 16, "avatar_pid": 8, "status": {"fp": 800}},
                                       "avatar_data": {"pid": 8, "no": 1017}})"));
    // The number comes from `avatar_data`, although `chara_data` says 16.
    EXPECT_EQ(unit["no"].integer(), 1017);
    EXPECT_EQ(unit["avatar_pid"].integer(), 8);
    EXPECT_EQ(unit["status"]["fp"].integer(), 800);
    EXPECT_THAT(slotsOf(teams), testing::ElementsAre(1017, 18, 1017, -1));

    // Taking it off gives the slots the number of the unit's own form.
    fileAvatarChange(unit, teams, Record::parse(R"({"chara_data": {"no": 16, "avatar_pid": 0}, "avatar_data": -1})"));
    // With -1 in place of the avatar's data, the number falls back to the 16 of `chara_data`, and
    // both slots that held 1017 follow it.
    EXPECT_EQ(unit["no"].integer(), 16);
    EXPECT_EQ(unit["base_no"].integer(), 16);
    EXPECT_THAT(slotsOf(teams), testing::ElementsAre(16, 18, 16, -1));
}

TEST_F(UnitRules, TheSetButtonAsksNothingOfAUnitThatWearsTheChosenForm) {
    // True means that the unit already wears the form with the chosen `pid`, so there is nothing
    // to send. A choice of 0 stands for no avatar.
    EXPECT_TRUE(wearsAlready(Record::map({{"avatar_pid", 8}}), 8));
    EXPECT_TRUE(wearsAlready(Record::map({{"avatar_pid", 0}}), 0));
    EXPECT_TRUE(wearsAlready(Record::map({{"avatar_pid", -1}}), 0)) << "none worn, none chosen";
    EXPECT_FALSE(wearsAlready(Record::map({{"avatar_pid", 8}}), 0)) << "nothing chosen takes the avatar off";
}

TEST_F(UnitRules, ComparingFormsLeavesOutTheCriticalValuesAndWhatEitherLacks) {
    const Record diffs = compareForms(_getMaster("roles", 16), _getMaster("roles", 1016));
    // Differences are the second form less the first: 980 - 900 = 80 and 110 - 120 = -10. `crit`
    // stays out although both forms have it, 5 and 9.
    EXPECT_EQ(diffs["hp"].integer(), 80);
    EXPECT_EQ(diffs["atk"].integer(), -10);
    EXPECT_TRUE(diffs["crit"].absent());
    // Equal values give a 0 that is present, unlike a value that is left out.
    EXPECT_TRUE(compareForms(_getMaster("roles", 16), _getMaster("roles", 16))["hp"].is(0));
    // 1016 counts because its `base` is 16; 18 is a unit of its own.
    EXPECT_EQ(avatarsOf(16, Record::parse(R"({"7": {"pid": 7, "no": 1016}, "9": {"pid": 9, "no": 18}})")).size(), 1U);
}

TEST_F(AffectionRules, ProgressAndCandiesFollowThePointsLeftInTheLevel) {
    // `exp` is the running total at which a level ends, so level 2 needs 150 - 50 = 100 points.
    // The last level has 0 there, and its need must come out as 0, not as 0 - 150.
    Record levels =
        Record::parse(R"({"1": {"lv": 1, "exp": 50}, "2": {"lv": 2, "exp": 150}, "3": {"lv": 3, "exp": 0}})");
    addNeedExp(levels);
    EXPECT_EQ(levels[1]["need_exp"].integer(), 50);
    EXPECT_EQ(levels[2]["need_exp"].integer(), 100);
    EXPECT_EQ(levels[3]["need_exp"].integer(), 0);

    struct Case {
        int level;
        double affection;
        double held;
        double percent;
        int usable;
    };
    // Level 2 runs from 50 to 150, so 100 points are half way and 50 are left. Usable candies are
    // the smaller of those left and those held. A level that needs 0 points, or has no record,
    // counts as full, which also avoids a division by zero.
    const Case cases[] = {
        {2, 100, 120, 50, 50}, // half way through level 2
        {2, 100, 7, 50, 7},    // fewer candies than points
        {2, 100, 0, 50, 0},    // none held
        {3, 200, 30, 100, 0},  // the top level is full and takes none
        {9, 0, 30, 100, 0},    // a level without a record too
        {1, 0, 30, 0, 30},
    };
    for (const Case& row : cases) {
        const Record unit = Record::map({{"affection_level", row.level}, {"affection", row.affection}});
        EXPECT_DOUBLE_EQ(affectionPercentOf(unit, levels), row.percent) << row.level << " " << row.affection;
        EXPECT_EQ(usableCandy(unit, levels, row.held), row.usable) << row.level << " " << row.held;
    }
    EXPECT_DOUBLE_EQ(affectionPercentOf(Record::map({{"affection", 25}}), levels), 50) << "no level counts as 1";
    EXPECT_EQ(candyQuestion("", "寵愛キャンディ", 3), "寵愛キャンディを3個使用しますか？");
    EXPECT_EQ(candyQuestion("ハルカ", "寵愛キャンディ", 3), "ハルカに寵愛キャンディを3個使用しますか？");
    // The heart's mask moves over its liquid: from -10 empty to -115 full.
    EXPECT_EQ(affectionMaskOffset(0), -10);
    // The argument is a height from 0 to 105, not a percentage: 105 * 0.4 = 42, and -10 - 42 =
    // -52.
    EXPECT_DOUBLE_EQ(affectionMaskOffset(105 * 0.4), -52);
    EXPECT_EQ(affectionMaskOffset(105), -115);
}

TEST_F(UnitDetailRules, TheExperienceGaugeNeverDrawsEmptyAndKnowsNoEndPastTheTable) {
    // `exp` is a running total here too: level 2 spans 100 to 300, so a unit with 100 has 0 of
    // 200.
    const Record levels = Record::parse(R"({"1": {"exp": 100}, "2": {"exp": 300}})");
    const ExpGauge atThreshold = expGaugeOf(100, 2, levels);
    EXPECT_EQ(atThreshold.text, "0/200");
    // A gauge at 0 is still drawn with a sliver of 0.001.
    EXPECT_DOUBLE_EQ(atThreshold.fill, 0.001);
    EXPECT_DOUBLE_EQ(expGaugeOf(200, 2, levels).fill, 0.5);
    // Level 3 has no row, so its end is taken as 100000000, and 300 less leaves 99999700.
    EXPECT_EQ(expGaugeOf(300, 3, levels).text, "0/99999700");
    // 900 would be 800 of 200, four times the gauge; the fill stops at 1.
    EXPECT_DOUBLE_EQ(expGaugeOf(900, 2, levels).fill, 1);
}

TEST_F(UnitDetailRules, ASkillSlotShowsTheLearnedLevelOfItsRangeElseItsBaseGreyed) {
    DB_MASTER_DATA().set("skills", Record::parse(R"({"500": {"no": 500}, "503": {"no": 503}, "600": {"no": 600}})"));
    const Record role = Record::parse(R"({"skill1_no": 500, "skill2_no": 600, "skill3_no": 700})");
    // 503 is matched to slot 1 by lying in the range that begins at the role's 500. The two
    // numbers need not be equal, since a learned skill's number moves on with its level.
    const Record learned = Record::parse(R"([{"resid": 503}, {"resid": 610}])");
    const SkillSlot first = skillSlotOf(role, learned, 1);
    EXPECT_TRUE(first.learned);
    EXPECT_EQ(first.skill["no"].integer(), 503);
    const SkillSlot second = skillSlotOf(role, learned, 2);
    EXPECT_FALSE(second.learned) << "610 has no record";
    EXPECT_EQ(second.skill["no"].integer(), 600);
    // An empty slot is told by a `skill` that is no map. Slot 3 names 700, which the table lacks,
    // and slot 4 has no column in the role at all; both end the same way.
    EXPECT_FALSE(skillSlotOf(role, learned, 3).skill.isMap()) << "a skill without a record leaves the slot empty";
    EXPECT_FALSE(skillSlotOf(role, learned, 4).skill.isMap());
    EXPECT_EQ(slotArtOf(2), 2);
    // Slot 5 shares the art of number 3.
    EXPECT_EQ(slotArtOf(5), 3);
}

TEST_F(UnitBadges, ALevelRaisesTheFlagsAndTheTabsClearThem) {
    Record badges = Record::map();
    raiseBadges(badges, 16, Record::parse(R"({"batch_flag": true, "voiceBatch": true})"));
    // A flag that the reply leaves out is written as false when the entry is first made.
    EXPECT_EQ(badgeOf(badges, 16).json(), R"({"profile":true,"voice":true,"scenario":false})");
    raiseBadges(badges, 16, Record::parse(R"({"batch_flag": false, "scenarioBatch": true})"));
    EXPECT_TRUE(isTrue(badgeOf(badges, 16)["profile"])) << "an existing entry keeps what the reply does not raise";
    EXPECT_TRUE(isTrue(badgeOf(badges, 16)["scenario"]));

    // The result says whether anything changed and so needs saving. `profile` stands for both tabs
    // together: it stays while `voice` or `scenario` is still raised and falls with the last of
    // them.
    EXPECT_TRUE(clearBadge(badges, 16, "voice"));
    EXPECT_TRUE(isTrue(badgeOf(badges, 16)["profile"])) << "the episodes are still new";
    EXPECT_FALSE(clearBadge(badges, 16, "voice")) << "nothing left to save";
    EXPECT_TRUE(clearBadge(badges, 16, "scenario"));
    EXPECT_FALSE(isTrue(badgeOf(badges, 16)["profile"]));
}

TEST_F(UnitProfileRules, VoicesAndEpisodesFollowAffectionAndAvatars) {
    // The first argument is the affection level that opens the extra voice, the second the level
    // reached: 2 is short of 3, while 3 meets it. Without such a level there is no extra row,
    // however high the affection.
    EXPECT_EQ(voiceRows(3, 2).size(), 23U);
    const std::vector<VoiceRow> opened = voiceRows(3, 3);
    ASSERT_EQ(opened.size(), 24U);
    // The extra row goes in front and moves the self-introduction to second place.
    EXPECT_EQ(opened[0].caption, "親愛");
    EXPECT_EQ(opened[1].caption, "自己紹介");
    EXPECT_EQ(voiceRows(std::nullopt, 9).size(), 23U);
    // The unit's number is padded to three digits in both the folder and the file name.
    EXPECT_EQ(voiceFile(16, "Home1"), "sound/document/voice/016/016_Home1.wav");

    const Record reply = Record::parse(R"({"affection_dialogs": [{"task_id": 9}, {"task_id": 4}],
                                           "dialogs": [{"task_id": 2}]})");
    const std::vector<EpisodeRow> withAvatar = episodeRows(reply, true, "", "衣装");
    ASSERT_EQ(withAvatar.size(), 3U);
    EXPECT_EQ(withAvatar[0].label, "エピソード1");
    // Episodes are ordered by `task_id`, so 4 comes before 9 although the reply lists it second.
    EXPECT_EQ(withAvatar[0].task.integer(), 4);
    // The avatar's `dialogs` follow the affection episodes and are numbered from 1 again.
    EXPECT_EQ(withAvatar[2].label, "衣装1");
    EXPECT_EQ(episodeRows(reply, false, "親愛", "").size(), 2U);
    // A reply without either list gives no rows and is no error.
    EXPECT_TRUE(episodeRows(Record::map(), true, "", "").empty());
}

} // namespace
} // namespace torva::old::growth
