/*
 * Checks the quest rules as plain functions of their arguments, with no game, scene or server
 * running. Small JSON records shaped like server replies or player data are parsed, handed to a
 * rule, and the returned value is compared. Where several conditions hold at once, the cases fix
 * which one wins. Others pin the tolerance for numbers sent as text and for fields left out.
 */
#include "scenes/quest/rules/gates.hpp"
#include "scenes/quest/rules/raid_texts.hpp"
#include "scenes/quest/rules/run.hpp"
#include "scenes/quest/rules/selection.hpp"
#include "scenes/quest/rules/stage_offer.hpp"

#include <gmock/gmock.h>

namespace torva::quest {
namespace {

using testing::ElementsAre;
using testing::Pair;

Record json(std::string_view text) {
    return Record::parse(text);
}

// Builds an offer with two difficulties that cost 10 and 20 stamina. The fields are pasted in
// after a comma, so they must hold at least one pair or the JSON breaks.
StageOffer limitedOffer(StageKind kind, std::string_view fields, int difficulty = 1) {
    return {kind,
            json(R"({"stage_master": {"1": [{"stamina": 10}], "2": [{"stamina": 20}]},)" + std::string(fields) + "}"),
            difficulty};
}

TEST(QuestGates, TheServersReasonComesFirstThenTheLevelThenTheSeason) {
    // The level arrives as text in one record and as a number in the other, and both must compare
    // with 15. In the player's record tower_open is that level, while in the reply it is a flag.
    const Record novice = json(R"({"level": "9", "tower_open": "15"})");
    const Record senior = json(R"({"level": 15, "tower_open": "15"})");
    EXPECT_EQ(towerGate(json(R"({"tower_open": true, "tower_close_text": "整備中"})"), novice), "整備中");
    EXPECT_EQ(towerGate(json(R"({"tower_open": false})"), novice), "深層ウェブは司令官レベル15で開放されます");
    EXPECT_EQ(towerGate(json(R"({"tower_open": false, "tower_close_text": "整備中"})"), senior), "開催されていません");
    // Just the boolean false shuts the tower; the number 0 lets a senior through.
    EXPECT_EQ(towerGate(json(R"({"tower_open": 0})"), senior), std::nullopt);

    // Entries count when hidden is 0 or "0". Here one of three does, which still fits a maximum of
    // 1; in the next line two do.
    EXPECT_FALSE(equipmentOverflows(json(R"({"equip_max": 1, "equips": [{"hidden": 0}, {}, {"hidden": 2}]})")));
    EXPECT_TRUE(equipmentOverflows(json(R"({"equip_max": 1, "equips": [{"hidden": 0}, {"hidden": "0"}]})")));
}

TEST(StageOffer, ObjectionsComeInOrder) {
    using enum StartVerdict;
    // Each row drops the objection that won the row before. With everything wrong, Closed wins;
    // not_limit lifts the count of attempts, so 9 fuel against a cost of 10 is what remains;
    // exactly 10 is enough.
    const std::tuple<const char*, double, StartVerdict> cases[] = {{R"("times": 0, "close_time": true)", 0, Closed},
                                                                   {R"("times": 0)", 0, NoAttempts},
                                                                   {R"("times": 0, "not_limit": true)", 9, NoFuel},
                                                                   {R"("times": 1)", 10, Go}};
    for (const auto& [fields, fuel, verdict] : cases)
        EXPECT_EQ(limitedOffer(StageKind::Event, fields).verdict(fuel), verdict) << fields;
}

TEST(StageOffer, OnlyADailyStageEmptiedByAQuickClearOffersARestore) {
    StageOffer daily = limitedOffer(StageKind::Daily, R"("times": 2, "daily_type": 3)");
    daily.spendOnQuickClear(2);
    EXPECT_EQ(daily.verdict(99), StartVerdict::Restore);
    // The same row in a new offer gives NoAttempts, so the chance to restore belongs to the offer
    // that did the quick clear and is not stored in the row.
    EXPECT_EQ(StageOffer(StageKind::Daily, daily.listRow(), 1).verdict(99), StartVerdict::NoAttempts);

    StageOffer event = limitedOffer(StageKind::Event, R"("times": 1, "event_no": 1)");
    event.spendOnQuickClear(1);
    EXPECT_EQ(event.verdict(99), StartVerdict::NoAttempts);
}

TEST(StageOffer, SkippingNeedsAClearAtThatDifficulty) {
    EXPECT_TRUE(limitedOffer(StageKind::Daily, R"("first_clear": ["2"])", 2).skipAllowed());
    // Difficulty 3 has no entry in stage_master, so 1 is used, and first_clear does not list that.
    EXPECT_FALSE(limitedOffer(StageKind::Daily, R"("first_clear": ["2"])", 3).skipAllowed()) << "falls back to 1";
    // For a main stage the mere presence of drop_first, even as an empty list, means that it has
    // not been cleared.
    EXPECT_FALSE(StageOffer(StageKind::Main, json(R"({"1": [{"drop_first": []}]})"), 1).skipAllowed());
    EXPECT_TRUE(StageOffer(StageKind::Main, json(R"({"1": [{"no": 1}]})"), 1).skipAllowed());
}

TEST(StageSelection, GesturesSettleOnTheNearestEntry) {
    // Rows are taken from 1 up to the first gap: 3 is absent, so 4 is dropped as well.
    EXPECT_EQ(consecutiveRows(json(R"({"1": {}, "2": {}, "4": {}})")).size(), 2U);
    EXPECT_EQ(curve::nearestPosition(curve::startFocusing(2) - curve::gap / 2, 5), 2);
    EXPECT_EQ(curve::nearestPosition(-9, 5), 5);

    // Entries sit 18 degrees apart, entry 1 at 0. A turn of 9 is halfway and stays on 1. With 20
    // entries -10 is nearest to the last, but with 5 it falls back to 1. A turn of -150 equals
    // 210, which is 138 from entry 5 at 72 and 150 from entry 1.
    for (const auto [rotation, count, position] :
         {std::array{9, 5, 1}, {10, 5, 2}, {-10, 20, 20}, {-10, 5, 1}, {-150, 5, 5}})
        EXPECT_EQ(dial::nearestPosition(rotation, count), position) << rotation;
    // Entry 11 lies at 180, which is also -180; the value nearer to the current rotation is taken,
    // so the dial does not spin a full turn.
    EXPECT_EQ(dial::restingRotation(11, -175), -180);
    EXPECT_EQ(dial::restingRotation(20, -10), -18);
    // A quarter turn makes 260.5, which is wrapped and rounded to -100. A drag that starts at the
    // origin has no angle and gives nothing.
    EXPECT_EQ(dial::dragged(170.5, {-10, 0}, {0, -10}), -100);
    EXPECT_EQ(dial::dragged(0, {}, {0, -10}), std::nullopt);
}

TEST(RaidTexts, RanksAndRanges) {
    EXPECT_EQ(ownRankText(12000, 5), "--");
    EXPECT_EQ(ownRankText(3, 0), "--");
    // With min the range runs from min to ranking; without it, ranking is the open start.
    EXPECT_EQ(rankRangeText(json(R"({"min": 4, "ranking": 10, "end_ranking": 1})")), "4位 ~ 10位");
    EXPECT_EQ(rankRangeText(json(R"({"ranking": 101, "end_ranking": 1})")), "101位 ~");
}

TEST(AreaRun, StoriesLootAndTheBattlesPost) {
    Record reply =
        json(R"({"area": [{}, {"scenario_no": "7"}, {"scenario_no": 8}], "area_count": 1, "scenario_play": true,
                            "drop_items": [[10012, 2], [10012, 3], [10009, 1]]})");
    EXPECT_EQ(quest::Run::from(reply, 1000)->dueStory(), 7);
    EXPECT_EQ(quest::Run::from(reply, 32)->cleared, 0);

    // A count of 9 is capped at the three areas, so the run is on its final stage and no story is
    // due. Drops of one item are summed, 2 + 3 = 5, and come out in order of item number.
    reply.set("area_count", 9);
    const quest::Run last = *quest::Run::from(reply, 1000);
    EXPECT_EQ(last.dueStory(), std::nullopt);
    EXPECT_THAT(last.mergedDrops(), ElementsAre(Pair(10009, 1), Pair(10012, 5)));
    EXPECT_EQ(last.battlePost({.dailyType = 2, .eventNo = 4}),
              json(R"({"finalStage": true, "areaCount": 3, "battleType": "EVENT", "dailyType": 2, "eventNo": 4})"));
    // A member's own position goes before the list; the second member has none and takes the
    // list's second value.
    EXPECT_THAT(positionList(json(R"({"chara": [{"no": 1, "position": "2"}, {}], "position": [1, 2]})")),
                ElementsAre(2, 2));
}

TEST(AreaRun, EachKindOfDishSuitsItsMembers) {
    // For the fallen, the hurt and the unharmed.
    const std::pair<Record, std::array<bool, 3>> cases[] = {
        {{}, {false, true, true}}, {2, {false, true, false}}, {3, {true, false, false}}, {4, {true, true, true}}};
    // With a maximum of 2, hp doubles as the index into the expectations: 0 is fallen, 1 hurt, 2
    // unharmed.
    for (const auto& [type, suits] : cases)
        for (int hp = 0; hp <= 2; ++hp)
            EXPECT_EQ(dishSuits(Record::map({{"buff_type", type}}),
                                Record::map({{"status", Record::map({{"hp", hp}, {"max_hp", 2}})}})),
                      suits[hp])
                << type.text() << " at " << hp;
}

} // namespace
} // namespace torva::quest
