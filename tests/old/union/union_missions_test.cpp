/*
 * Checks the rules of union missions as plain functions on parsed JSON, with no game or scene
 * running. The fields of a reply choose a MissionScreen, and that screen, with whether the reply
 * was accepted, decides whether the hub must stand beneath. Other rules read the guild's record to
 * work out the time left, the sortie, the stage choice and the past list. The tests share no
 * state.
 */
#include "core/reply.hpp"
#include "old/union/rules/mission_rules.hpp"

#include <gtest/gtest.h>

namespace torva::old::unions {
namespace {

TEST(UnionMissions, AWishAsksAtTheUnionsOwnCount) {
    const struct {
        const char* info;
        bool asks;
    } cases[] = {
        {R"({"agree_num":3})", false},                        // 4 of the default 5
        {R"({"agree_num":4})", true},                         // the fifth
        {R"({"agree_num":1,"mission_start_num":3})", false},  // 2 of 3
        {R"({"agree_num":2,"mission_start_num":3})", true},   // the third completes a group of 3
        {R"({"agree_num":4,"mission_start_num":8})", false},  // a fifth wish does not start a group of 8
        {R"({"agree_num":7,"mission_start_num":"8"})", true}, // a count sent as text
    };
    for (const auto& [info, asks] : cases) {
        SCOPED_TRACE(info);
        EXPECT_EQ(wishStartsMission(Record::parse(info)), asks);
    }
    EXPECT_EQ(startRequest().string().rfind("reqcode@4697", 0), 0u);
}

TEST(UnionMissions, ARefusedLoadLeavesTheHubBeneath) {
    const Reply refused(R"({"code":1,"__bastion":{"error_data":{"error_msg":"メンテナンス中"}}})");
    const Reply good(R"({"code":0,"guild_info":{"gid":3,"notice":"errorInfo maintenanceMode"},"mission_open":1})");
    ASSERT_FALSE(refused.ok());
    ASSERT_TRUE(good.ok()); // a member's text that names an error is no error
    // The reply has no mission_data, so the screen is NoMission although mission_open is 1.
    const MissionScreen shown = missionScreen(good["mission_open"], good["mission_data"], good["guild_info"]);
    EXPECT_EQ(shown, MissionScreen::NoMission);
    EXPECT_TRUE(needsHubBeneath(refused.ok(), MissionScreen::Start, false));
    EXPECT_TRUE(needsHubBeneath(good.ok(), shown, false));
    // A true last argument outweighs even a refusal. With it false, a refused reply or the
    // NoMission screen needs the hub, while Start and Running do not.
    EXPECT_FALSE(needsHubBeneath(refused.ok(), MissionScreen::Start, true));
    EXPECT_FALSE(needsHubBeneath(true, MissionScreen::Start, false));
    EXPECT_FALSE(needsHubBeneath(true, MissionScreen::Running, false));
}

TEST(UnionMissions, ChoosesItsScreen) {
    const Record stages = Record::parse(R"([{"challenging_time":3600}])");
    const Record running = Record::parse(R"({"now_challenge":true})");
    // mission_open is weighed first: 3 and 2 close the screen though a stage is running. Then come
    // the stages, whose absence outweighs now_challenge, and only last does now_challenge choose
    // between Running and Start.
    EXPECT_EQ(missionScreen(Record(3), stages, running), MissionScreen::Closed);
    EXPECT_EQ(missionScreen(Record(2), stages, running), MissionScreen::Closed);
    EXPECT_EQ(missionScreen(Record(1), {}, running), MissionScreen::NoMission);
    EXPECT_EQ(missionScreen(Record(1), stages, running), MissionScreen::Running);
    EXPECT_EQ(missionScreen(Record(1), stages, Record::map()), MissionScreen::Start);
    EXPECT_EQ(missionOpenOf(Record(true)), Record(1));
    EXPECT_EQ(missionOpenOf(Record(false)), Record(3));
    EXPECT_EQ(missionOpenOf(Record(2)), Record(2));
    EXPECT_TRUE(isExactlyTrue(Record(true)));
    EXPECT_FALSE(isExactlyTrue(Record(1)));
    EXPECT_FALSE(isExactlyTrue(Record("true")));
}

TEST(UnionMissions, TimeLeftAndSortie) {
    const Record stages = Record::parse(R"([{"challenging_time":3600},{"challenging_time":7200}])");
    const Record info = Record::parse(R"({"stage_no":2,"stage_start_time":1000})");
    // stage_no counts from 1, so 2 picks the 7200 seconds. At 9000 the sum 1000 + 7200 - 9000 is
    // -800, which is held at 0.
    EXPECT_EQ(secondsLeft(stages, info, 1000), 7200);
    EXPECT_EQ(secondsLeft(stages, info, 9000), 0);
    EXPECT_EQ(sortiePost(info), Record::parse(R"({"case":"union","team_id":10,"team_num":1})"));
    EXPECT_EQ(sortiePost(Record::parse(R"({"start_team_id":3,"team_num":2})"))["team_id"].integer(), 3);
}

TEST(UnionMissions, StageChoiceNodes) {
    const Record info = Record::parse(R"({"max_mission_num":5,"max_chapter":3,"chapter_no":2,"stage_no":1})");
    const MissionNode second = missionNode(2, info), third = missionNode(3, info), fourth = missionNode(4, info),
                      fifth = missionNode(5, info);
    EXPECT_TRUE(second.current);
    EXPECT_FALSE(second.locked);
    EXPECT_TRUE(third.newest);
    EXPECT_EQ(third.litMarks, (std::array<bool, 3>{true, false, false}));
    // Mission 4 is past max_chapter 3, so it is locked with its three marks unlit; mission 5, at
    // max_mission_num, has no marks to light.
    EXPECT_TRUE(fourth.locked);
    EXPECT_EQ(fourth.litMarks, (std::array<bool, 3>{}));
    EXPECT_TRUE(fifth.locked);
    EXPECT_FALSE(fifth.hasMarks);
    EXPECT_EQ(favouriteCharacter({}), 16);
    EXPECT_EQ(favouriteCharacter(Record(0)), 16);
    EXPECT_EQ(favouriteCharacter(Record(23)), 23);
    const Record resources = Record::parse(R"([{"no":16,"model":"016"},{"no":23,"model":"023"}])");
    const Record partners = Record::parse(R"({"3":{"pid":3,"no":23},"16":{"pid":16,"no":23}})");
    // 16 is both a character's number and the pid of a unit that would give 023, so the result
    // shows which lookup comes first. 3 matches no character and goes through its unit to number
    // 23.
    EXPECT_TRUE(favouriteFigure(16, partners, resources)["model"].is("016")) << "a character before a unit";
    EXPECT_TRUE(favouriteFigure(3, partners, resources)["model"].is("023")) << "a unit held";
    EXPECT_TRUE(favouriteFigure(-1, partners, resources).absent());
    EXPECT_EQ(chooseMissionRequest(Record(7), 3).string().rfind("reqcode@4673&gid@7&chapter_no@3", 0), 0u);
}

TEST(UnionMissions, PastListStopsAtTheStageBeingFought) {
    const Record list = Record::parse(R"({
        "100": {"1": {"1": 100, "2": 150, "3": 180}, "3": {"1": 190}},
        "500": {"1": {"1": 500, "2": 600}, "2": {"1": 700, "2": 800}}})");
    // These values match entry 2-2 of the run begun at 500, so that line is left out.
    const Record info = Record::parse(R"({"chapter_no":2,"stage_no":2,"stage_start_time":800})");
    std::vector<std::tuple<bool, std::int64_t, int, int>> got;
    for (const PastLine& line : pastLines(list, info))
        got.emplace_back(line.heading, line.time, line.mission, line.stage);
    // Runs come newest first, so 500 stands before 100, and a heading has 0 for mission and stage.
    // In the older run the walk ends at the gap: mission 3 is not listed, though its time 190 is
    // there.
    const std::vector<std::tuple<bool, std::int64_t, int, int>> want = {
        {true, 500, 0, 0}, {false, 500, 1, 1}, {false, 600, 1, 2}, {false, 700, 2, 1}, // 2-2 is being fought
        {true, 100, 0, 0}, {false, 100, 1, 1}, {false, 150, 1, 2}, {false, 180, 1, 3}, // mission 2 is missing
    };
    EXPECT_EQ(got, want);
}

} // namespace
} // namespace torva::old::unions
