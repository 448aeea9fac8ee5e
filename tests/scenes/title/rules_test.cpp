/*
 * Checks two decisions of the title without running a game: where a tutorial state leads, and what
 * an unfinished run hands on to be resumed.
 */
#include "scenes/title/rules/routing.hpp"

#include <gtest/gtest.h>

namespace torva::title {
namespace {

// The values 19 and 31 lie just outside the tested 20 to 30 of the shop. States with no way of
// their own, even -1 and 999, lead to the home at once.
TEST(Routing, EveryTutorialStateHasItsWayIn) {
    const struct {
        std::vector<int> states;
        Route route;
    } cases[] = {
        {{0}, {Road::NameEntry}},
        {{10, 40, 60, 100, 110, 120}, {Road::AfterDownload, "mode_home"}},
        {{20, 25, 30}, {Road::AtOnce, "mode_shop"}},
        {{50}, {Road::AtOnce, "mode_team"}},
        {{90}, {Road::AtOnce, "mode_quest"}},
        {{-1, 19, 31, 70, 130, 140, 999}, {Road::AtOnce, "mode_home"}},
        {{1000, 2000}, {Road::AfterResumeOffer}},
    };
    for (const auto& [states, route] : cases)
        for (const int state : states) {
            EXPECT_EQ(routeFor(state).road, route.road) << state;
            EXPECT_EQ(routeFor(state).scene, route.scene) << state;
        }
}

TEST(Routing, ARunIsResumedWithOnlyWhatItHas) {
    EXPECT_TRUE(resumePost({}).absent());
    // An area_count of 0 means no run, even with a stage given.
    EXPECT_TRUE(resumePost(Record::map({{"area_count", 0}, {"stage", 3}})).absent());

    const Record plain = resumePost(Record::map({{"area_count", 1}, {"daily_type", ""}, {"event_stage", 0}}));
    EXPECT_TRUE(plain.present() && plain["dailyType"].absent() && plain["eventNo"].absent());

    // A daily_type of 0 is a value and is kept, while an event_stage of 0 counts as none.
    const Record event = resumePost(Record::map({{"area_count", 1}, {"daily_type", 0}, {"event_stage", 7}}));
    EXPECT_TRUE(event["dailyType"].is(0) && event["eventNo"].is(7));
}

} // namespace
} // namespace torva::title
