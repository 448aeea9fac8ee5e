#include "core/first_visit.hpp"
#include "core/game_state.hpp"
#include "core/settings.hpp"
#include "tests/old/common/earlier_game.hpp"

namespace torva::old::growth {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// The veteran's ツバキ in the equipment scene: a gun in slot 1, a plate in slot 2, slot 3 taking plates too.
class OutfitScene : public EarlierGame {
protected:
    void SetUp() override {
        game.open("old.mode_card");
        game.settle();
        for (const Record& unit : USER_DATA()["partners"].values())
            if (unit["no"].is(17)) unit_ = unit;
        ASSERT_TRUE(unit_.isMap());
        game.open("old.mode_equip", Record::map({{"charaData", unit_}}));
        game.settle();
        game.tap(Point{160, 240}); // the first visit's help
        game.settle();
        (void)game.requests();
    }

    Record unit() const { return USER_DATA()["partners"][unit_["pid"].integer64()]; }
    static Record pieceOf(int resid) {
        for (const Record& piece : USER_DATA()["equips"].values())
            if (piece["resid"].is(resid) && piece["equip_num"].integer(1) >= 1) return piece;
        return {};
    }
    std::string pid() const { return unit_["pid"].text(); }
    /// Who wears each piece, where, and how many a record stands for: what a refusal must leave alone.
    static Record holdings() {
        Record held = Record::map();
        for (const auto& [eid, piece] : USER_DATA()["equips"].entries())
            held.set(eid, Record::map({{"pid", piece["pid"]}, {"slot", piece["slot"]}, {"n", piece["equip_num"]}}));
        return held;
    }
    std::string wornEidOf(int slot) const {
        const Record entry = unit()["equip_list"][std::to_string(slot)];
        return (entry.isMap() ? entry["eid"] : entry).text();
    }

    Record unit_;
};

/// The back button stands above the help's veil: the picture, title and all, stands whole below it and above the
/// bottom menu.
TEST_F(OutfitScene, TheFirstVisitHelpStandsWholeBelowTheBackButton) {
    PAGE_TUTORIAL_FLAG().set("equip", false);
    game.open("old.mode_equip", Record::map({{"charaData", unit()}}));
    game.settle();
    const std::string help = "image/ui/tutorial/tutorialImage10.png";
    ASSERT_TRUE(game.showsImage(help));
    const Bounds picture = game.findImage(help).contentBounds();
    EXPECT_GE(picture.top, game.findName("back").contentBounds().bottom);
    EXPECT_LE(picture.bottom, screen::size().height - setting().FOOTER_HEIGHT);
    EXPECT_GE(picture.left, 0);
    EXPECT_LE(picture.right, screen::size().width);
}

TEST_F(OutfitScene, APieceTakenOffAndAnotherPutOnReachTheRecordsAndTheServer) {
    game.pressName("slot1");
    game.press("解除");
    EXPECT_THAT(game.requests(), Contains(HasSubstr("reqcode@4046&pid@" + pid() + "&slot@1")));
    EXPECT_TRUE(unit()["equip_list"]["1"].absent());
    EXPECT_EQ(pieceOf(80001)["pid"].integer(), 0);
    EXPECT_TRUE(game.shows("NO_DATA"));

    game.pressName("slot1");
    ASSERT_TRUE(game.findName("equipSelect").alive());
    game.pressName("piece0"); // the exclusive long gun, the highest firepower
    EXPECT_TRUE(game.shows("装備しますか？"));
    game.press("はい");
    EXPECT_THAT(game.requests(), Contains(HasSubstr("reqcode@4044&pid@" + pid() + "&slot@1&eid@" +
                                                    pieceOf(80002)["eid"].text() + "&equip_multi@0")));
    EXPECT_FALSE(game.findName("equipSelect").alive());
    EXPECT_EQ(wornEidOf(1), pieceOf(80002)["eid"].text());
    EXPECT_TRUE(game.shows("主砲・長砲身"));
    // The server agrees.
    const Record listed = game.server().ask(aid(), "reqcode@4016")["chara_data"];
    for (const Record& row : listed.values())
        if (row["no"].is(17)) {
            EXPECT_EQ(row["equip_list"]["1"].text(), pieceOf(80002)["eid"].text());
        }
}

TEST_F(OutfitScene, ARefusalChangesNothingAndLeavesAWayOut) {
    const Record before = holdings();
    const Record worn = unit()["equip_list"].clone();
    game.pressName("slot3");
    game.pressName("piece0");
    game.refuse(4044, "装備できません");
    game.press("はい");
    EXPECT_TRUE(game.shows("装備できません"));
    EXPECT_TRUE(game.shows("いいえ")) << "the question stays, with its no";
    game.press("いいえ");
    EXPECT_TRUE(game.findName("selectBack").alive());

    game.pressName("selectBack");
    game.refuse(4048, "解除できません");
    game.pressName("clearAll");
    EXPECT_TRUE(game.shows("解除できません"));
    EXPECT_EQ(holdings(), before);
    EXPECT_EQ(unit()["equip_list"], worn);
}

TEST_F(OutfitScene, APieceFromAStackLeavesTheRestAndAllComeOffAtOnce) {
    const Record stack = pieceOf(80003);
    ASSERT_EQ(stack["equip_num"].integer(), 4);
    game.pressName("slot4");
    game.pressName("piece0");
    game.press("はい");
    EXPECT_THAT(game.requests(), Contains(HasSubstr("&eid@" + stack["eid"].text() + "&equip_multi@1")));
    EXPECT_EQ(USER_DATA()["equips"][stack["eid"].integer64()]["equip_num"].integer(), 3);
    const std::string worn = wornEidOf(4);
    EXPECT_NE(worn, stack["eid"].text());
    EXPECT_EQ(USER_DATA()["equips"][worn]["slot"].integer(), 4);

    game.pressName("clearAll");
    EXPECT_TRUE(game.shows("全て解除しました"));
    EXPECT_TRUE(unit()["equip_list"].empty());
    EXPECT_TRUE(USER_DATA()["equips"][worn].absent()) << "it rejoined its stack";
    EXPECT_EQ(USER_DATA()["equips"][stack["eid"].integer64()]["equip_num"].integer(), 4);
}

/// A piece taken off, one put on and all taken off, when their replies come after the scene has gone, reach the
/// records all the same.
TEST_F(OutfitScene, ChangesAnsweredAfterTheSceneHasGoneReachTheRecords) {
    const auto reopen = [&] {
        game.open("old.mode_equip", Record::map({{"charaData", unit()}}));
        game.settle();
    };
    game.pressName("slot1");
    game.answerLate(4046);
    game.tap(std::string_view("解除"));
    ASSERT_TRUE(leaveBeforeTheReply());
    EXPECT_TRUE(unit()["equip_list"]["1"].absent()) << "taken off";

    reopen();
    game.pressName("slot1");
    game.pressName("piece0");
    game.answerLate(4044);
    game.tap(std::string_view("はい"));
    ASSERT_TRUE(leaveBeforeTheReply());
    EXPECT_EQ(wornEidOf(1), pieceOf(80002)["eid"].text()) << "put on";

    reopen();
    game.answerLate(4048);
    game.tap(game.findName("clearAll"));
    ASSERT_TRUE(leaveBeforeTheReply());
    EXPECT_TRUE(unit()["equip_list"].empty()) << "all taken off";
}

} // namespace
} // namespace torva::old::growth

namespace torva::old::growth {
namespace {

/// At state 15 the guide speaks over the question on the piece chosen: the speaker stands wholly above the question's
/// window, none of her over the piece's icon or the question.
TEST_F(OutfitScene, TheGuidesLineOverTheQuestionLeavesTheQuestionClear) {
    game.pressName("slot1");
    game.press("解除");
    game.settle();
    USER_DATA().set("tutorialState", 15);
    game.open("old.mode_equip", Record::map({{"charaData", unit()}}));
    game.settle();
    game.press(Point{172, 100}); // the first slot's icon, where the pointer's hole stands
    game.settle();
    game.press(Point{40, 180}); // the first piece of the list, where the next hole stands
    game.settle();
    ASSERT_TRUE(game.shows("「はい」を押すと"));
    const Node question = game.findText("装備しますか？");
    ASSERT_TRUE(question.alive());
    const Node window = question.parent();
    const Bounds asked = window.contentBounds();
    const Node speaker = game.findImage("image/document/chara/chr_101.png");
    if (speaker.alive() && speaker.visible()) {
        EXPECT_FALSE(speaker.contentBounds().overlaps(asked)) << "the guide's figure stands over the question";
    }
}

} // namespace
} // namespace torva::old::growth
