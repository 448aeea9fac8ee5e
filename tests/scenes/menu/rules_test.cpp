/*
 * Checks how the menu's replies are turned into rows, counts, outcomes and chapters. Nearly all
 * cases pass JSON written in the test to one reading function, and a running game is needed just
 * where an error text comes from the text table. The mission tests share a builder for the sheet
 * and a formatter that makes each row one line, so that order and content are compared together.
 */
#include "scenes/menu/rules/archive.hpp"
#include "scenes/menu/rules/deliveries.hpp"
#include "scenes/menu/rules/mission_rows.hpp"
#include "scenes/menu/rules/transfer.hpp"
#include "tests/support/game.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace torva::menu {
namespace {

using testing::ElementsAre;

// Received takes precedence over open, and a row that is neither shows its target scene. A missing
// number prints as "-", and empty parts leave their spaces, so a row with nothing in it reads "-
// ".
std::vector<std::string> describe(const std::vector<MissionRow>& rows) {
    std::vector<std::string> lines;
    for (const MissionRow& row : rows)
        lines.push_back(fmt::format("{} {} {}", row.mission["no"].text("-"), row.progress,
                                    row.received ? "received"
                                    : row.open   ? "open"
                                                 : row.target.scene));
    return lines;
}

MissionSheet sheetOf(MissionKind kind) {
    Record reply = Record::map({{"bonus_reward", Record::parse("[[1,1],[2,0]]")}});
    const std::string view(nameOf(kind));
    // An entry holds the number, the flag and the progress; the number may be text, as with "2".
    // The reward list pairs the number with whether it was received.
    reply.set(view + "_mission_info", Record::parse(R"([[1,1,3], ["2",0,3], [3,1,9], [4,0,0], [5,1,1]])"));
    reply.set(view + "_reward", Record::parse("[[1,1], [2,0], [3,0], [4,1], [5,1]]"));
    reply.set(view + "_reward_bonus", Record::parse(R"([{"no":1,"progress":1}, {"no":2,"progress":2}])"));
    Record master;
    // Mission 5 gets no master row on purpose, to show what becomes of an entry that the master
    // does not know.
    for (const int no : {1, 2, 3, 4})
        master.set(no, Record::map({{"no", no}, {"count", 3}, {"type", 4}}));
    return readMissionSheet(kind, reply, master);
}

TEST(MissionRows, DailyOnesOpenByProgressAndWeeklyOnesByTheirFlag) {
    const MissionSheet daily = sheetOf(MissionKind::Daily);
    // Mission 2 has its progress of 3 but a flag of 0, so it is open as a daily one and still
    // leads to its scene as a weekly one. The progress of 9 on mission 3 is cut to the required 3.
    // Open rows come before received ones.
    EXPECT_THAT(describe(daily.rows), ElementsAre("3 3/3 open", "2 3/3 open", "1 3/3 received", "-  "));
    EXPECT_THAT(describe(sheetOf(MissionKind::Weekly).rows),
                ElementsAre("3 3/3 open", "2 3/3 mode_town", "1 3/3 received", "-  "));
    EXPECT_EQ(daily.received, 1) << "a mission without a master row does not count";
    EXPECT_EQ(daily.total, 5);
    // One received mission reaches the first step, which asks for 1, but not the second, which
    // asks for 2.
    EXPECT_TRUE(daily.steps[0].reached && daily.steps[0].received);
    EXPECT_FALSE(daily.steps[1].reached);
}

TEST(MissionRows, CumulativeOnesLeadWhereTheirNumberSays) {
    // 49999 and 50000 lie on either side of a border between two targets, and 60000 has no target.
    // The entry without a number and the one with flag 2 are left out. Flag 1 is open, 0 is in
    // progress and -1 is received, in that order in the result.
    const auto rows = readCumulativeRows(Record::parse(R"({"mission_list": [
        {"no":7,"flag":-1}, {"no":49999,"flag":0,"now":1,"max":5}, {"no":50000,"flag":0}, {"no":60000,"flag":0},
        {"flag":1}, {"no":8,"flag":2}, {"no":9,"flag":1}]})"));
    ASSERT_THAT(describe(rows),
                ElementsAre("9  open", "49999 1/5 mode_quest", "50000  mode_town", "60000  ", "7  received"));
    EXPECT_TRUE(rows[1].target.post["currentView"].is("worldRaid"));
    // Types 0 and 10 have no scene; joining the two texts checks both at once.
    EXPECT_EQ(getMissionType(0).scene + getMissionType(10).scene, "");
}

TEST(Deliveries, OnlyTheEventBoardMindsNamePrefixes) {
    const Record user = Record::parse(R"({"dinner": {"60001": {"no":60001,"num":7}}, "equips": [
        {"no":70001,"hidden":0,"customname":"真","customname_under":"・"}, {"no":70001,"hidden":0}, {"no":70001,"hidden":4}]})");
    const Record gun = Record::map({{"no", 70001}, {"custom_name", "真・"}});
    // The piece with hidden 4 is not counted, which leaves two. The event board also compares the
    // prefix, made of customname and customname_under: "真" and "・" give "真・", which one piece has.
    EXPECT_EQ(ownedCount(user, gun, false), 2);
    EXPECT_EQ(ownedCount(user, gun, true), 1);
    EXPECT_EQ(ownedCount(user, Record::map({{"no", 60001}}), true), 7);
}

TEST(TransferReplies, OnlyANumericResultWithAnAccountSucceeds) {
    // Numbers written as text are accepted for both the result and the account.
    EXPECT_EQ(readTransferReply(Reply(R"({"result":"1","newUid":"42"})")).newUid, 42);
    // A reply that is unreadable or has no usable account ends in 900, and a result that is not
    // the number 1 in 101. The value true does not pass for 1, a code other than 0 outweighs a
    // good result, and an error text from the server is shown as it is.
    const std::pair<const char*, const char*> failures[] = {
        {"<html>", ":900"},
        {R"({"newUid":42})", ":900"},
        {R"({"result":"0","newUid":42})", ":101"},
        {R"({"result":"error","newUid":42})", ":101"},
        {R"({"result":1})", ":900"},
        {R"({"result":1,"newUid":"x"})", ":900"},
        {R"({"result":true,"newUid":42})", ":101"},
        {R"({"code":5,"result":1,"newUid":42})", ":101"},
        {R"({"result":1,"newUid":42,"__bastion":{"error_data":{"error_msg":"だめ"}}})", "だめ"}};
    for (const auto& [body, ending] : failures) {
        const TransferOutcome outcome = readTransferReply(Reply(body));
        EXPECT_FALSE(outcome.newUid) << body;
        EXPECT_THAT(outcome.failure, testing::EndsWith(ending)) << body;
    }
}

TEST(TransferReplies, EveryKindOfRefusalOfAPasswordIsOne) {
    EXPECT_FALSE(refusalOfPassword(Reply(R"({"code":0})")));
    EXPECT_EQ(refusalOfPassword(Reply(R"({"result":"error","messe":"短い"})")), "短い");
    // An empty messe would show a blank message, so the standard text takes its place.
    EXPECT_EQ(refusalOfPassword(Reply(R"({"result":"error","messe":""})")), "通信エラー\nエラーコード：I03");
    EXPECT_EQ(refusalOfPassword(Reply(R"({"code":3,"__bastion":{"error_data":{"error_msg":"だめ"}}})")), "だめ");

    const Game game; // A refusal without a text of its own reads the text table.
    // The second body is a refusal although its code is 0, because it carries error_data.
    for (const char* bare : {R"({"code":3})", R"({"code":0,"__bastion":{"error_data":{"error_code":7}}})"})
        EXPECT_EQ(refusalOfPassword(Reply(bare)), Reply(bare).errorText()) << bare;
}

TEST(Archive, ListsTheChaptersThatOccurInAscendingOrder) {
    // Chapter "3" and chapter 3 are one chapter, and the order is by number: as text, 10 would
    // come before 3. The script of the first story is found through scenario_no 8, the key in
    // scenario_data.
    const Record reply = Record::parse(R"({"scenario_data": {"8": [{"text":"a"}]}, "scenario_info": [
        {"chapter":10,"title":"c"}, {"chapter":"3","title":"b","scenario_no":8}, {"chapter":1}, {"chapter":3,"title":"a"}]})");
    const auto chapters = readArchive(reply, ArchiveKind::MainStory).value().chapters;
    using testing::Field;
    // Stops the test on a mismatch, as the next check indexes into the list.
    ASSERT_THAT(chapters,
                ElementsAre(Field(&ArchiveShelf::no, 1), Field(&ArchiveShelf::no, 3), Field(&ArchiveShelf::no, 10)));
    EXPECT_EQ(chapters[1].stories[0].script.size(), 1);
    EXPECT_FALSE(readArchive(reply, ArchiveKind::Events));
}

} // namespace
} // namespace torva::menu
