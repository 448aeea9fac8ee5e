/*
 * Checks the home's rules as plain functions over small hand-built records, with no game or server
 * running. Most cases sit on a boundary or feed a missing or unreadable value, since these rules
 * must answer with a fallback instead of failing. The banner ring is the one object with state,
 * and its test depends on the order of its turns.
 */
#include "old/home/hub/home_carousel.hpp"
#include "old/home/rules/home_rules.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace torva::old::home {
namespace {

// The unit changes at exactly 24 hours, and both units round up: 23.5 hours reads as 24 hours, 24
// as 1 day, 25 as 2 days. Numeric text counts as seconds, while other text or an empty record
// gives no caption.
TEST(EventCaption, CountsHoursThenDaysRoundedUp) {
    const struct {
        Record limit;
        bool shop;
        std::optional<std::string> caption;
    } cases[] = {
        {Record(23.5 * 3600), false, "残り24時間"}, {Record(24 * 3600), false, "残り1日"},
        {Record(25 * 3600), false, "残り2日"},      {Record("7200"), true, "ショップ残り2時間"},
        {Record("soon"), false, std::nullopt},      {Record(), false, std::nullopt},
    };
    for (const auto& [limit, shop, caption] : cases)
        EXPECT_EQ(eventCaption(limit, shop), caption) << limit.json();
}

TEST(ExpNumbers, AreWithinTheLevelAndStopAtOneHundred) {
    // Each row holds the total experience at which its level ends, so level 10 runs from 100 to
    // 250: a total of 180 is 80 gained of 150 needed. A total of 40 would give -60 and is held at
    // 0.
    const Record levels = Record::map({{"9", Record::map({{"exp", 100}})}, {"10", Record::map({{"exp", 250}})}});
    const ExpNumbers within = expNumbers(10, 180, levels);
    EXPECT_EQ(within.gained, 80);
    EXPECT_EQ(within.needed, 150);
    EXPECT_EQ(expNumbers(10, 40, levels).gained, 0) << "no less than nothing";
    const ExpNumbers noRow = expNumbers(11, 300, levels);
    EXPECT_EQ(noRow.needed, 0);
    EXPECT_EQ(expFillLength(80, 0, 147), 0) << "nothing needed leaves the fill empty";
    EXPECT_EQ(expFillLength(200, 150, 147), 147) << "cut to the need";
    EXPECT_TRUE(expNumbers(100, 0, levels).capped);
}

// The secretary's own number is kept, as 1016 shows, but its voice folder and file use three
// digits, so 1016 shares the folder of 16.
TEST(Secretary, FallsBackToSixteenAndFindsItsVoiceFolder) {
    EXPECT_EQ(secretaryOf(Record()), 16);
    EXPECT_EQ(secretaryOf(Record(0)), 16);
    EXPECT_EQ(secretaryOf(Record("x")), 16);
    EXPECT_EQ(secretaryOf(Record(1016)), 1016);
    EXPECT_EQ(secretaryNumber(16), "016");
    EXPECT_EQ(secretaryVoice(1016, 3), "sound/document/voice/016/016_Home3.wav");
    EXPECT_EQ(secretaryVoice(7, 5), "sound/document/voice/007/007_Home5.wav");
}

TEST(Badges, APurchaseListLightsOnlyForATakingPartCampaignThatIsReached) {
    // Builds a list with one campaign; `value` is the number of login days it asks for, and
    // meeting it exactly is enough.
    const auto list = [](int openflag, int value, int days) {
        return Record::map({{"operate", Record::list({Record::map({{"openflag", openflag}, {"value", value}})})},
                            {"loginTotalDay", days}});
    };
    EXPECT_TRUE(campaignReached(list(0, 7, 7)));
    EXPECT_FALSE(campaignReached(list(0, 7, 6)));
    EXPECT_FALSE(campaignReached(list(2, 7, 9))) << "openflag 2 takes no part";
    EXPECT_FALSE(campaignReached(Record::map())) << "no operate changes nothing";
}

// Mission 99 is marked claimed in the rewards but has no master row, and mission 2 is unclaimed,
// which leaves one.
TEST(Missions, CountOnlyClaimedOnesThatTheMasterKnows) {
    const Record info = Record::list({Record::list({1, 1}), Record::list({2, 0}), Record::list({99, 5})});
    const Record rewards = Record::list({Record::list({1, 1}), Record::list({2, 0}), Record::list({99, 1})});
    const Record masters = Record::map({{"1", Record::map()}, {"2", Record::map()}});
    EXPECT_EQ(claimedMissions(info, rewards, masters), 1);
}

TEST(Carousel, TurnsRoundTheRingAndTellsASwipe) {
    BannerRing ring(3);
    for (int turn = 0; turn < 3; ++turn)
        ring.turn(true);
    EXPECT_EQ(ring.current(), 0);
    ring.turn(false);
    EXPECT_EQ(ring.current(), 2) << "before the first comes the last";
    // A leftward drag gives 1 and a rightward one -1. Zero means no swipe, either because the drag
    // is too short or because it strays too far vertically.
    EXPECT_EQ(swipeDirection(-40, 0), 1);
    EXPECT_EQ(swipeDirection(40, 10), -1);
    EXPECT_EQ(swipeDirection(40, 35), 0) << "too far down";
    EXPECT_EQ(swipeDirection(20, 0), 0);
}

TEST(Banners, LeadByTheirLink) {
    EXPECT_EQ(bannerLink(Record::map({{"link", "newsbanner"}})), BannerLink::News);
    EXPECT_EQ(bannerLink(Record::map({{"link", "union"}})), BannerLink::Union);
    EXPECT_EQ(bannerLink(Record::map({{"link", "stage"}, {"linkcase", "top"}})), BannerLink::Scene);
    EXPECT_EQ(bannerLink(Record::map({{"link", "gacha"}})), BannerLink::None) << "the default banners lead nowhere";
}

// Chapter numbers have gaps: 3 lies between two known ones and still gives an empty name.
TEST(Archive, NamesItsChapters) {
    EXPECT_EQ(chapterAt(1), "プロローグ");
    EXPECT_EQ(chapterAt(35), "ベルリン");
    EXPECT_EQ(chapterAt(3), "");
}

// The arguments are the tutorial state and the player's level. At state 100 the level decides: 9
// saves nothing and points at the foot, 10 saves 110. State 110 has no step, which ends the chain
// at the home.
TEST(TutorialSteps, ActOnTheHomesStatesOnly) {
    EXPECT_EQ(tutorialStep(1, 1)->saves, 3);
    EXPECT_EQ(tutorialStep(4, 1)->end, StepEnd::PointAtGacha);
    EXPECT_FALSE(tutorialStep(13, 1)->saves) << "the pointer alone";
    EXPECT_EQ(tutorialStep(15, 1)->pointerX, 63);
    EXPECT_EQ(tutorialStep(19, 1)->end, StepEnd::UpdateAndHome);
    EXPECT_FALSE(tutorialStep(100, 9)->saves) << "below its level the last guide waits, pointing at the stage";
    EXPECT_EQ(tutorialStep(100, 9)->end, StepEnd::PointAtFoot);
    EXPECT_EQ(tutorialStep(100, 10)->saves, 110);
    EXPECT_FALSE(tutorialStep(110, 30));
}

} // namespace
} // namespace torva::old::home
