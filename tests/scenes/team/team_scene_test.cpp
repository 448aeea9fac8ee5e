/*
 * Plays the team scene as a whole: arriving with a post, forming teams, fitting equipment,
 * boosters and avatars, and the tutorial lessons that lead through the same buttons. Actions go
 * through presses, then the requests, the user data and at times the server's own record are
 * compared. Taking the requests also empties their list, so a later check sees what was sent since
 * the last one. The tutorial tests concentrate on replies that fail or arrive late, where the
 * client and server states must still agree.
 */
#include "core/scene_manager.hpp"
#include "platform/audio.hpp"
#include "scenes/common/guide/tutorial.hpp"
#include "scenes/team/rules/wardrobe.hpp"
#include "tests/support/failed_replies.hpp"
#include "tests/support/game.hpp"

namespace torva::team {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

// Buttons pressed by place, relative to the screen's centre, so a change of layout has to be
// followed here.
constexpr Point formationButton{screen::centerX + 162, screen::centerY + 16};
constexpr Point fitButton{screen::centerX + 34, screen::centerY + 135};

// The row is looked up afresh at each call, so a row rebuilt after a reply is found again.
Node rowPart(Game& game, int slot, std::string_view name) {
    return asGroup(game.findName("slot" + std::to_string(slot))).find(name);
}

// Counts on the client's user data. The numbers therefore tell whether a reply was taken over, and
// after a restart whether the server stored it.
int wornBy(std::string_view collection, int charaNo) {
    return std::ranges::count_if(USER_DATA()[collection].values(),
                                 [=](const Record& unit) { return unit["chara_no"].is(charaNo); });
}

// Stops when the guide has gone. Ten taps are the limit, so a guide that waits for something else
// cannot hang the test.
void tapThroughGuide(Game& game) {
    for (int taps = 0; taps < 10 && game.findName("guide").alive(); ++taps)
        game.press(screen::center);
}

class TeamSceneTest : public testing::Test {
protected:
    Game game{{.account = Account::Veteran}};

    // Drops the requests made by opening, so that exact lists in the tests begin with the test's
    // own actions. The wait comes before the press to let the scene finish its entry.
    void openFormation() {
        game.open("mode_team");
        game.wait(500);
        game.press(formationButton);
        (void)game.requests();
    }

    /// Whoever wears it.
    void fitSelected() {
        game.press("装備");
        if (game.shows("付け替えますか？")) game.press("はい");
    }
};

TEST_F(TeamSceneTest, APostedFormationReturnsToItsCallerEvenWhenItsLoadFails) {
    // The post names both the team type to load and the place to return to, with the record that
    // place gets back.
    const Record post = Record::parse(
        R"({"view": "setting", "postTeamType": 9, "backScene": "blank", "backPost": {"arenaType": "NORMAL"}})");
    game.refuse(810, "混雑しています");
    game.open("mode_team", post);
    // The second refusal is set before the first retry, so two loads fail in turn and two presses
    // of リトライ are needed.
    game.refuse(800, "混雑しています");
    game.press("リトライ");
    game.press("リトライ");
    EXPECT_THAT(game.requests(), Contains("reqcode@800&teamNo@1&detail@1&teamType@9"));
    EXPECT_TRUE(game.shows("アリーナ防衛編成"));
    game.pressName("back");
    EXPECT_EQ(game.scene(), "blank");
    EXPECT_TRUE(NOWVIEDATA().post["arenaType"].is("NORMAL"));
}

TEST_F(TeamSceneTest, APostedListClosesOntoTheMainView) {
    for (const char* view : {"chara", "equipSp", "item"}) {
        // Starting from the blank scene makes each pass a new arrival with its own post.
        game.open("blank");
        game.open("mode_team", Record::map({{"view", view}}));
        EXPECT_FALSE(game.findName("teamButton").alive());
        // The string_view makes this a comparison of text. Two plain const char pointers would be
        // compared by address.
        if (view == std::string_view("item")) {
            EXPECT_TRUE(game.findName("sellMode").visible()) << "the equipment is for sale at once";
            EXPECT_TRUE(game.showsImage("icon/70001.png"));
        }
        game.pressImage("image/ui/back.png");
        EXPECT_TRUE(game.findName("teamButton").alive()) << view;
    }
}

TEST_F(TeamSceneTest, FormsTheTeamOfTheChosenTabAndType) {
    openFormation();
    EXPECT_THAT(game.missing(), IsEmpty());
    game.pressName("teamChange");
    game.press("ワールドレイド");
    game.pressName("teamTab2");
    game.pressName("equip1Cell");
    (void)game.requests();
    game.press(rowPart(game, 3, "base"));
    game.press("編成");
    // Assigning a member is followed by a fresh load of the same team, and both requests have to
    // carry the chosen tab. The load carries team type 7 as well.
    EXPECT_THAT(game.requests(), ElementsAre(StartsWith("reqcode@801&teamNo@2&teamIndex@3&"),
                                             "reqcode@800&teamNo@2&detail@1&teamType@7"));
    EXPECT_TRUE(rowPart(game, 3, "selectionFrame").visible());
    // A point 100 to the left of the row's base belongs to another control, which sends 802
    // instead of choosing the row.
    game.press(rowPart(game, 3, "base").localToContent({-100, 0}));
    EXPECT_THAT(game.requests(), ElementsAre(StartsWith("reqcode@802&teamNo@2&teamType@7&position@")));
}

TEST_F(TeamSceneTest, TakesOffAndFitsEquipment) {
    openFormation();
    game.pressName("equip3Cell");
    game.press("装備中");
    // An eid of -1 takes the piece off. Three of the four pieces remain.
    EXPECT_THAT(game.requests(), Contains("reqcode@807&genre@3&charaNo@102&eid@-1"));
    EXPECT_EQ(wornBy("equips", 102), 3);

    game.pressName("equip3Cell");
    // The refused fitting must leave the count at 3. The picker keeps its selection, so the second
    // attempt needs no new choice.
    game.refuse(807, "だめ");
    fitSelected();
    EXPECT_EQ(wornBy("equips", 102), 3);
    fitSelected();
    EXPECT_THAT(audio::takePlayed(), Contains(HasSubstr("102_Equip")));
    EXPECT_EQ(wornBy("equips", 102), 4);
    // The restart loads the account anew, so the fourth piece is known to be stored and not merely
    // shown.
    game.restart();
    EXPECT_EQ(wornBy("equips", 102), 4);
}

TEST_F(TeamSceneTest, AsksBeforeItTakesAnotherMembersBooster) {
    openFormation();
    game.press(rowPart(game, 2, "icon").localToContent());
    game.pressName("boosterCell");
    game.press("解除");
    // This check also empties the list, which the IsEmpty check after いいえ depends on.
    EXPECT_THAT(game.requests(), Contains("reqcode@803&fid@-1&charaNo@110"));
    EXPECT_EQ(wornBy("fairys", 110), 0);

    game.pressName("boosterCell");
    game.press("装備");
    EXPECT_TRUE(game.shows("鉄山イワネが装備していますが付け替えますか？"));
    game.press("いいえ");
    EXPECT_THAT(game.requests(), IsEmpty());
    // The answer いいえ leaves the picker open. Agreeing then moves the booster, so its former wearer
    // ends with none.
    game.press("装備");
    game.press("はい");
    EXPECT_EQ(wornBy("fairys", 102), 0);
    EXPECT_EQ(wornBy("fairys", 110), 1);
}

TEST_F(TeamSceneTest, OnlyTheMembersOwnAvatarCanBeWorn) {
    openFormation();
    game.pressName("avatar");
    // An avatar of someone else offers no button to wear it, and pressing it a second time neither
    // brings one nor sends a request.
    game.pressImage("image/document/icon/icon_avatar_503.png");
    game.pressImage("image/document/icon/icon_avatar_503.png");
    EXPECT_FALSE(game.findText("装備").alive());
    EXPECT_THAT(game.requests(), IsEmpty());
    game.pressImage("image/document/icon/icon_avatar_502.png");
    game.press("装備");
    EXPECT_THAT(game.requests(), Contains("reqcode@814&charaNo@102&avatarNo@502"));
    EXPECT_TRUE(game.showsImage("avatar/avatar_502.png"));
}

TEST_F(TeamSceneTest, CandidatesSuitTheSlotAndTheMember) {
    // Both masters are replaced by tiny ones, so the cases rest on these rows: type 1 suits class
    // 1, and piece 3 is limited to another member.
    DB_MASTER_DATA().set("equip_type_master", Record::parse(R"({"1": {"type": 1, "genre": 2, "equip_class": [1]},
                                                                "2": {"type": 2, "genre": 2, "equip_class": [2]}})"));
    DB_MASTER_DATA().set("equip_master", Record::parse(R"({"1": {}, "2": {"limit_chara_no": 101},
                                                           "3": {"limit_chara_no": 102}})"));
    const Record member = Record::parse(R"({"no": 101, "class": 1})");
    // Each case changes one field of a piece that would be listed. Being worn by another member
    // does not exclude it, but being worn by this one does. Piece 4 drops out because the master
    // has no row for it.
    const std::pair<const char*, bool> cases[] = {
        {"{}", true},
        {R"({"chara_no": 102})", true},
        {R"({"no": 2})", true},
        {R"({"chara_no": 101})", false},
        {R"({"no": 3})", false},
        {R"({"no": 4})", false},
        {R"({"hidden": 2})", false},
        {R"({"genre": 1})", false},
        {R"({"equip_type": 2})", false},
    };
    for (const auto& [changes, listed] : cases) {
        Record piece = Record::parse(R"({"no": 1, "eid": 1, "hidden": 0, "genre": 2, "equip_type": 1, "chara_no": 0})");
        for (const auto& [field, value] : Record::parse(changes).entries())
            piece.set(field, value);
        // The slot argument 3 is not the genre itself: it accepts genre 2 and turns genre 1 away.
        EXPECT_EQ(equipCandidates(Record::list({piece}), member, 3).size(), listed ? 1u : 0u) << changes;
    }
}

TEST_F(TeamSceneTest, AMemberThatTheMastersLackHasASheetWithoutAName) {
    // Must come before the formation opens, since the sheet looks the name up while it is built.
    DB_MASTER_DATA()["chara_master"].erase("102");
    openFormation();
    EXPECT_TRUE(game.shows("親愛度："));
    EXPECT_FALSE(game.shows("鉄山イワネ"));
}

TEST(TeamTutorial, FormsTheFirstTeamThroughThePointersHoles) {
    Game game{{.tutorialState = 40}};
    game.open("mode_team");
    game.wait(500);
    // The guide may not start over a formation that failed to load. The second press loads it and
    // the lesson begins.
    game.refuse(800, "だめ");
    game.press(formationButton);
    EXPECT_FALSE(game.findName("guide").alive());
    game.press(formationButton);
    tapThroughGuide(game);
    for (const int slot : {1, 2}) {
        game.press(rowPart(game, slot, "base"));
        game.press("編成");
        // Each filled row moves the tutorial on by 10: slot 1 reports 50 and slot 2 reports 60.
        EXPECT_THAT(game.requests(), Contains("reqcode@305&tutorialState@" + std::to_string(40 + 10 * slot)));
    }
    tapThroughGuide(game);
    EXPECT_EQ(game.scene(), "mode_home");
}

TEST(TeamTutorial, AnAssignmentWhoseReplyFindsTheSceneGoneStillEndsItsLesson) {
    Game game{{.tutorialState = 40}};
    game.open("mode_team");
    game.wait(500);
    game.press(formationButton);
    tapThroughGuide(game);
    game.press(rowPart(game, 1, "base"));
    // Holds back the reply to the assignment, so the scene can be left while it is still on its
    // way.
    game.answerLate(801);
    game.press("編成");
    ASSERT_TRUE(game.holdsReply());
    // Leaving releases the held reply. Its step must be recorded although the scene that asked has
    // gone, so server and client both stand at 50.
    game.open("blank");
    EXPECT_FALSE(game.holdsReply());
    const Record account = game.server().ask(game.uid(), "reqcode@103");
    EXPECT_EQ(account["tutorialState"].integer(), 50);
    EXPECT_EQ(tutorialState(), 50);

    // The lesson goes on at the row that is still empty, and ends the next step.
    game.open("mode_team");
    game.wait(500);
    game.press(formationButton);
    EXPECT_TRUE(rowPart(game, 1, "selectionFrame").alive()) << "the server kept the first member";
    game.press(rowPart(game, 2, "base"));
    game.press("編成");
    EXPECT_EQ(game.server().ask(game.uid(), "reqcode@103")["tutorialState"].integer(), 60);
    EXPECT_EQ(tutorialState(), 60);
}

/// The picker of the first piece, with the pointer on its fit button.
void openTheFittingLesson(Game& game) {
    game.open("mode_team");
    game.wait(500);
    game.press(formationButton);
    game.pressName("equip1Cell");
}

TEST(TeamTutorial, FitsTheFirstPiece) {
    Game game{{.tutorialState = 110}};
    openTheFittingLesson(game);
    game.press(fitButton);
    // The order of the two requests is left open, and others may stand among them.
    EXPECT_THAT(game.requests(),
                testing::IsSupersetOf({StartsWith("reqcode@807"), StartsWith("reqcode@305&tutorialState@120")}));
    tapThroughGuide(game);
    EXPECT_EQ(game.scene(), "mode_home");
    EXPECT_THAT(game.missing(), IsEmpty());
}

// Shared by the two tests below: where the lesson starts, which request is disturbed, how to reach
// it and the tap that sends it.
const Lesson fitting{
    .state = 110, .code = 807, .open = openTheFittingLesson, .act = [](Game& game) { game.tap(fitButton); }};

TEST(TeamTutorial, AFailedFittingLeavesTheLessonToTryAgain) {
    // The callback runs after the failure. Nothing may be worn by then, and the same button must
    // still fit the piece and finish the lesson.
    failTheLessonOnce(fitting, [](Game& game) {
        EXPECT_EQ(wornBy("equips", 101), 0);

        game.press(fitButton);
        EXPECT_THAT(game.requests(),
                    testing::IsSupersetOf({StartsWith("reqcode@807"), StartsWith("reqcode@305&tutorialState@120")}));
        EXPECT_EQ(wornBy("equips", 101), 1);
        tapThroughGuide(game);
        EXPECT_EQ(game.scene(), "mode_home");
    });
}

TEST(TeamTutorial, TheLessonEndsWithThePieceWornEvenWhenItsScreenHasGone) {
    // 120 is the state after this lesson, and the piece has to be worn in the user data even
    // without a screen to show it.
    answerTheLessonLate(fitting, 120, [](Game&) { EXPECT_EQ(wornBy("equips", 101), 1); });
}

} // namespace
} // namespace torva::team
