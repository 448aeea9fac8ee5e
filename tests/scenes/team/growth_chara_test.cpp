/*
 * Takes a character through its growth pages and its overlay against the local server, checking
 * requests, shown values and stored data. CharaGrowth adds ways to open the list and a tab for the
 * first cell, and reads character 101 from the player's data; granting, editing and counting come
 * from GrowthGame. Many tests note a preview first and compare it with the status after the
 * server's answer, so that the two calculations can't drift apart unnoticed.
 */
#include "platform/audio.hpp"
#include "scenes/team/growth/unit_overlay.hpp"
#include "tests/scenes/team/growth_game.hpp"

namespace torva::team {
namespace {

using testing::Contains;
using testing::IsEmpty;

class CharaGrowth : public GrowthGame {
protected:
    void openList() { game.open("mode_team", Record::map({{"view", "chara"}})); }

    void openTab(std::string_view tab) {
        openList();
        game.pressName("cell1");
        game.pressName(tab);
        // Empties the request log, so the checks that follow see nothing of the opening.
        std::ignore = game.requests();
    }

    // Looks the record up anew at every call, so a check after a request sees the data as it then
    // is.
    [[nodiscard]] static Record chara() { return USER_DATA()["charas"][101]; }
};

TEST_F(CharaGrowth, TrainsUpToTheCapRanksUpAndKeepsIt) {
    grant({{10032, 9}, {10021, 5}});
    openTab("lvUpButton");
    game.pressName("decide");
    EXPECT_TRUE(game.shows("アイテムが選択されていません"));
    chooseItem(10031);
    EXPECT_TRUE(game.shows("演習記録・中を所持していません"));
    game.pressName("item10032");
    // Nine are held and four raises are asked, yet the count stops at 3, the number that reaches
    // the cap of level 20.
    raiseCount(4);
    EXPECT_EQ(textOf("count"), "3");
    EXPECT_EQ(textOf("levelPreview"), "Lv20"); // The experience would do for 21.
    const std::string previewed = textOf("atkPreview");

    game.refuse(909, "だめ");
    decide();
    EXPECT_EQ(chara()["level"], 1);
    // The refused try left level 1 and the choice untouched, so this press sends the same three
    // items without choosing again.
    decide();
    EXPECT_THAT(game.requests(), Contains("reqcode@909&charaNo@101&itemNo@10032&count@3&maxLevel@20"));
    EXPECT_TRUE(game.shows("Lvアップ"));
    EXPECT_EQ(chara()["status"]["atk"].text(), previewed);
    dismiss();
    game.pressName("itemSlot");
    EXPECT_TRUE(game.shows("最大Lvです"));

    game.pressName("rankUpButton");
    decide();
    dismiss();
    EXPECT_EQ(textOf("levelPreview"), "最大Lv60");
    game.pressName("decide");
    EXPECT_TRUE(game.shows("アイテムが足りません"));
    game.pressName("lvUpButton");
    chooseItem(10032);
    raiseCount(1);
    game.pressName("decide");
    EXPECT_TRUE(game.shows("コインが足りません"));

    // Level, rank and coins must also be there after a restart, not just in the running game.
    game.restart();
    EXPECT_EQ(chara()["level"], 20);
    EXPECT_EQ(chara()["rank"], 2);
    // Three items at 1250 and a rank-up at 5000 cost 8750 and leave 1250, too little for the two
    // items tried last.
    EXPECT_EQ(itemCount(10000), 10000 - 3 * 1250 - 5000);
}

TEST_F(CharaGrowth, UpdatesToTheTop) {
    edit([](server::Player& player) {
        player.grant({{10020, 50}, {10000, 40000}});
        // Level 4 leaves room for exactly one update: the first press goes through and the next
        // finds the character at the top.
        server::storedChara(player, 101).set("break_level", 4);
    });
    openTab("breakUpButton");
    const std::string previewed = textOf("hpPreview");
    decide();
    dismiss();
    EXPECT_THAT(game.requests(), Contains("reqcode@902&charaNo@101"));
    EXPECT_EQ(chara()["status"]["hp"].text(), previewed);
    EXPECT_EQ(itemCount(10000), 0);
    game.pressName("decide");
    EXPECT_TRUE(game.shows("最大までアップデート済みです"));
}

TEST_F(CharaGrowth, RaisesThePassiveSkillAndStaysOnItsList) {
    grant({{10022, 2}});
    openTab("skillLvUpButton");
    game.pressImage("image/ui/btn_tab18.png");
    decide();
    dismiss();
    EXPECT_THAT(game.requests(), Contains("reqcode@904&charaNo@101&skillType@2&level@1"));
    EXPECT_EQ(chara()["passive_skill_data"][1]["level"], 2);
    // Level 1 became 2, and the page now offers 3, which shows that it stayed on the passive skill
    // instead of returning to the other list.
    EXPECT_TRUE(game.shows("Lv3"));
    game.pressName("decide");
    EXPECT_TRUE(game.shows("アイテムが足りません"));
    // The two items granted paid for one raise, and the lack of more is found without asking the
    // server.
    EXPECT_THAT(game.requests(), IsEmpty());
}

TEST_F(CharaGrowth, CandyBringsTheLastLevelsRewardAndFullGauges) {
    edit([](server::Player& player) {
        player.grant(10023, 9);
        server::gainAffection(player, 101, 4440);
    });
    openTab("affectionButton");
    EXPECT_EQ(textOf("count"), "1/9");
    decide();
    EXPECT_TRUE(game.shows("寵愛キャンディを渡しました"));
    // One candy is worth 20, as the overlay's test below shows, so 4440 needs three to reach 4500.
    // One is already given, hence the count stops at 2 though eight are left.
    raiseCount(3);
    decide();
    EXPECT_THAT(game.requests(), Contains("reqcode@912&charaNo@101&itemNum@2"));
    // The reward has to wait until the level's own window is dismissed.
    EXPECT_FALSE(game.shows("獲得"));
    dismiss();
    EXPECT_TRUE(game.shows("獲得"));
    EXPECT_TRUE(game.shows("next:--"));
    EXPECT_EQ(fillOf("expGauge"), 1);
    EXPECT_EQ(fillOf("affectionExpMain"), 1);
    EXPECT_EQ(itemCount(10001), 600);
}

TEST_F(CharaGrowth, AnEmptyDetailOpensHarmlessTabs) {
    openList();
    game.refuse(903, "だめ");
    game.pressName("cell1");
    EXPECT_FALSE(game.findName("lvUpButton").alive());
    // This answer succeeds but carries no details. The page opens, and its tabs must cope with the
    // missing data by showing the maximum.
    game.server().setFault(903, {.body = R"({"code":0})"});
    game.pressName("cell1");
    for (const char* tab : {"lvUpButton", "affectionButton", "breakUpButton", "rankUpButton"}) {
        game.pressName(tab);
        EXPECT_TRUE(game.findText("最大").alive()) << tab;
    }
    game.pressName("back");
    game.pressName("back");
    EXPECT_TRUE(game.findName("teamButton").alive());
}

TEST_F(CharaGrowth, TheProfileOpensWithoutARequestAndPlaysVoices) {
    openList();
    game.pressName("profile");
    std::ignore = game.requests();
    game.pressName("cell1");
    EXPECT_THAT(game.requests(), IsEmpty());
    EXPECT_TRUE(game.shows("製作者メモ"));
    game.press("怒り");
    EXPECT_THAT(audio::takePlayed(), Contains("sound/document/voice/101/101_Anger.mp3"));
}

TEST_F(CharaGrowth, TheOverlaysGiftFollowsTheCandyInStock) {
    grant({{10023, 3}});
    showCharaImage(IconKind::Chara, chara());
    game.settle();
    game.pressImage("image/ui/Change_Change.png");
    EXPECT_TRUE(game.shows("ステータス"));
    game.press("寵愛");
    raiseCount(4);
    EXPECT_EQ(textOf("count"), "3");
    // Lowers the count from 3 to 2, so that one candy remains and the next raise must stop at 1.
    game.pressImage("image/ui/volume_minus.png");
    game.press("付与");
    raiseCount(2);
    EXPECT_EQ(textOf("count"), "1");
    game.press("付与");
    std::ignore = game.requests();
    game.press("付与");
    EXPECT_THAT(game.requests(), IsEmpty());
    // Two candies and then one make 60, at 20 each; the last press, with none in stock, added
    // nothing and sent nothing.
    EXPECT_EQ(chara()["affection_exp"], 60);
}

TEST(CharaList, NamesItsFilterInThePlayersLanguage) {
    // The filter button's word is the table's 4141, which has a Chinese form.
    for (const auto& [language, label] : {std::pair{"jp", "フィルター:OFF"}, std::pair{"tw", "篩選:OFF"}}) {
        Game game{{.account = Account::New, .language = language}};
        game.open("mode_team", Record::map({{"view", "chara"}}));
        EXPECT_TRUE(game.shows(label)) << language;
    }
}

} // namespace
} // namespace torva::team
