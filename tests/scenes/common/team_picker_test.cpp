/*
 * Drives the team picker by presses on a running game and compares what comes out: request
 * strings, sounds, shown texts and the team numbers collected in started. The fixture opens the
 * picker, lets the game settle and throws away the opening requests. Reading game.requests() also
 * empties it, so a later exact comparison sees just what the test itself caused. A refusal set
 * with game.refuse meets one request of that code, and the next one goes through.
 */
#include "localserver/player/duties.hpp"
#include "platform/audio.hpp"
#include "scenes/common/team/team_picker.hpp"
#include "scenes/common/team/team_portrait.hpp"
#include "tests/support/game.hpp"

namespace torva {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

class TeamPickerTest : public testing::Test {
protected:
    Game game{{.account = Account::Veteran}};
    std::vector<int> started;
    TeamPicker picker;

    void open(TeamType type, TeamPickerOptions options = {}) {
        // An errand team keeps the button its caller passed. The lambda holds the fixture's this,
        // so the picker must not be used after the fixture is gone.
        if (!isErrandTeam(type)) options.button = SortieButton{.pushFunc = [this](int no) { started.push_back(no); }};
        picker = teamSetUp(type, std::move(options));
        game.settle();
        (void)game.requests();
    }

    Node part(int slot, std::string_view name) const {
        return asGroup(picker.find("slot" + std::to_string(slot))).find(name);
    }

    void pressRowLabel(int slot) {
        // A member stands in front or at the back, and only the label of its current row can be
        // hit, hence the choice by visibility.
        game.press(part(slot, part(slot, "frontLabel").visible() ? "frontLabel" : "backLabel").localToContent());
    }

    void onServer(const std::function<void(server::Player&)>& change) {
        // ASSERT_TRUE here leaves only this helper, so the calling test runs on after a failure.
        ASSERT_TRUE(game.server().withPlayer(game.uid(), change));
    }
};

TEST_F(TeamPickerTest, SavesTheSwitchesOfTheShownTypeAndStarts) {
    open(TeamType::Quest);
    EXPECT_THAT(game.missing(), IsEmpty());
    // Slots count from 1, so the press shows up as the second value in 1/0/1/1.
    game.press(part(2, "skillAuto"));
    (void)audio::takePlayed();
    game.press("出撃");
    EXPECT_THAT(game.requests(), ElementsAre("reqcode@813&teamNo@1&skillAuto@1/0/1/1"));
    EXPECT_THAT(audio::takePlayed(), Contains(HasSubstr("_Sortie.mp3")));
    EXPECT_THAT(started, ElementsAre(1));

    // After the restart the switch has to come from what was stored, since the old picker's state
    // is gone.
    game.restart();
    open(TeamType::Quest);
    EXPECT_TRUE(picker.team()[2]["skill_auto"].is(0));
}

TEST_F(TeamPickerTest, ATabMovesOnlyWithItsTeam) {
    open(TeamType::Quest);
    game.refuse(800, "だめ");
    game.pressName("teamTab2");
    EXPECT_EQ(picker.find("teamTab1").alpha(), 1);
    EXPECT_EQ(picker.find("teamTab2").alpha(), 0.5);

    // The refusal is used up, so this second press moves the tab. Team 2 has no members, which is
    // why the start below ends in a message.
    game.pressName("teamTab2");
    EXPECT_EQ(picker.find("teamTab2").alpha(), 1);
    EXPECT_EQ(picker.selectNo(), 2);
    game.press("出撃");
    EXPECT_TRUE(game.shows("キャラが編成されていません"));
    EXPECT_THAT(started, IsEmpty());
}

TEST_F(TeamPickerTest, ARefusedMoveShowsTheStoredRowsAgain) {
    open(TeamType::Quest);
    const Record first = picker.team()[1];
    const int before = first["position"].integer();
    // Rows are 1 and 2, so 3 - before is the other one: 1 gives 2 and 2 gives 1. The record first
    // shares the picker's data, so it shows the move without being fetched again.
    pressRowLabel(1);
    EXPECT_THAT(game.requests(), ElementsAre(StartsWith("reqcode@802&teamNo@1&teamType@1&position@")));
    EXPECT_EQ(first["position"].integer(), 3 - before);

    // Taken after the accepted move, because the refused one must bring back this place and not
    // the first.
    const double x = part(1, "icon").x();
    game.refuse(802, "だめ");
    pressRowLabel(1);
    EXPECT_EQ(first["position"].integer(), 3 - before);
    EXPECT_EQ(part(1, "icon").x(), x);
}

TEST_F(TeamPickerTest, TheChooserEmptiesAndFillsASlot) {
    open(TeamType::Quest);
    game.press(part(1, "charaChange"));
    EXPECT_TRUE(game.shows("解除"));
    // Choosing the member that already stands in the slot empties it, sent as charaNo@-1.
    game.press("編成中");
    EXPECT_THAT(game.requests(), ElementsAre("reqcode@801&teamNo@1&teamIndex@1&charaNo@-1&teamType@1",
                                             "reqcode@800&teamNo@1&teamType@1&detail@1"));
    EXPECT_TRUE(picker.team()[1].empty());

    game.press(part(1, "base"));
    game.press("編成");
    EXPECT_FALSE(picker.team()[1].empty());
    EXPECT_THAT(audio::takePlayed(), Contains(HasSubstr("_Teaming.mp3")));
}

TEST_F(TeamPickerTest, RestingMembersArePaidForOnce) {
    onServer([](server::Player& player) {
        const server::Team team{{{102}, {110}}};
        ASSERT_FALSE(saveTeam(player, server::TeamType::GvgRaid, 1, team));
        // Spends battles until the call returns a true value, which leaves 102 and 110 resting
        // when the picker opens.
        while (!spendGvgBattle(player, team)) {
        }
    });
    open(TeamType::GvgRaid);
    const double crystals = itemCount(10001);
    // The start is refused after the rest has been paid for. The payment stands, so the second
    // press must go straight to 813 without asking for another 100.
    game.refuse(813, "だめ");
    game.press("出撃");
    EXPECT_TRUE(game.shows("クリスタルを100消費して"));
    game.press("はい");
    EXPECT_THAT(game.requests(), Contains("reqcode@1726&charaList@102,110"));
    EXPECT_EQ(itemCount(10001), crystals - 100);
    EXPECT_THAT(started, IsEmpty());

    game.press("出撃");
    EXPECT_THAT(game.requests(), ElementsAre(StartsWith("reqcode@813")));
    EXPECT_THAT(started, ElementsAre(1));
}

TEST_F(TeamPickerTest, DispatchedCharactersCannotBeSet) {
    onServer([](server::Player& player) {
        ASSERT_FALSE(saveTeam(player, server::TeamType::Dispatch, 1, {}));
        setDispatched(player, {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112}, true);
    });
    int loads = 0;
    open(TeamType::Dispatch, {.changeFunc = [&] { ++loads; }});
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(game.findName("back").alive());
    game.press(part(1, "base"));
    EXPECT_TRUE(game.shows("派遣中"));
    game.press("編成");
    EXPECT_THAT(game.requests(), IsEmpty());
}

TEST_F(TeamPickerTest, SkipsOnlyClearedStages) {
    int skipped = 0;
    // open takes its options by value, so this object can be changed and used again for the second
    // half.
    TeamPickerOptions options{.isSkip = true, .skipFunc = [&](int, int count) { skipped = count; }};
    open(TeamType::Quest, options);
    game.press("SKIP");
    EXPECT_TRUE(game.shows("未クリアのステージはスキップできません"));
    game.pressName("back");
    EXPECT_FALSE(picker.alive());

    options.skipFlag = true;
    open(TeamType::Quest, options);
    game.press("SKIP");
    game.press("はい");
    EXPECT_EQ(skipped, 1);
    EXPECT_FALSE(picker.alive());
}

TEST_F(TeamPickerTest, TheTutorialPointsOnlyAtAButtonThatStands) {
    USER_DATA().set("tutorialState", 70);
    // The refused load leaves no button to point at, so the finger may appear only after the
    // retry.
    game.refuse(800, "混雑しています");
    open(TeamType::Quest);
    EXPECT_FALSE(game.showsImage("finger"));
    game.press("リトライ");
    EXPECT_TRUE(game.showsImage("finger"));
    // The tab does not react while the finger points at the button: the start still goes out for
    // team 1.
    game.pressName("teamTab2");
    game.press("出撃");
    EXPECT_THAT(started, ElementsAre(1));
}

TEST_F(TeamPickerTest, OnlyAProtagonistHasASecondLook) {
    const Record placement = Record::parse("[1, 0, 0.3, 2, 0, 0.3]");
    const struct {
        // The expected x is the first number of the placement for the first look and the fourth
        // for the second. A given gender outweighs the break level: level 3 with gender 1 gives 1.
        // Character 101 stays at 1 even with gender 2.
        int no, breakLevel;
        Record gender;
        double x;
    } cases[] = {{1, 1, 2, 2}, {1, 3, 1, 1}, {1, 2, {}, 2}, {101, 2, 2, 1}};
    for (const auto& [no, breakLevel, gender, x] : cases) {
        _getMaster("chara_master", no).set("team_pos", placement);
        // Clears the previous case's portrait, since three cases share the image of character 1
        // and the search could find the old one.
        game.root().removeChildren();
        makeTeamChara(game.root(), Record::map({{"no", no}, {"class", 1}, {"break_level", breakLevel}}), gender)
            .at(screen::center);
        EXPECT_EQ(game.findImage("image/document/chara/chr_" + std::to_string(no) + ".png").x(), x) << no;
    }
}

} // namespace
} // namespace torva
