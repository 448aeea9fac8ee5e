/*
 * Drives the menu bars and the chat window through a simulated game and its local server, checking
 * scene changes, shown texts and the requests sent. A test puts a menu up, presses its nodes by
 * name, and reads the result from the game or from shared client state such as the player data.
 * Server-side changes reach the screen only through a refresh or a chat poll, so tests alter the
 * server first, then trigger one and let it finish. Reading the requests also drains them, which
 * is why some reads discard the result before the step under test.
 */
#include "scenes/common/global_menu/global_menu.hpp"

#include "localserver/handler.hpp"
#include "scenes/common/global_menu/chat_menu.hpp"
#include "scenes/common/global_menu/menu_windows.hpp"
#include "scenes/common/global_menu/player_display.hpp"
#include "tests/support/game.hpp"

#include <fmt/format.h>

namespace torva {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

// Stands in for the real destination scenes, so that a button's scene change can be followed
// without building them.
class BareScene : public Scene {};

/// A screen without the menu, as a battle is.
class MenuLessScene : public Scene {
    void init(const Record&) override { makeGlobalMenu(MenuMode::Del); }
};

// Waits after asking for the menu, so that callers look up and press its nodes only once that time
// has passed.
void putUp(Game& game, std::string_view scene, GlobalMenuOptions options = {}) {
    makeGlobalMenu(scene, std::move(options));
    game.wait(1600);
}

// Changes the server's copy alone: the client keeps its old figures until makeGlobalMenuUpdate has
// fetched the new ones.
void grantOnServer(Game& game, int no, int count) {
    game.server().withPlayer(game.uid(), [=](server::Player& player) { player.grant(no, count); });
}

TEST(GlobalMenu, ButtonsLeadToTheirScenes) {
    struct Case {
        const char *menu, *button, *scene, *post;
    };
    Game game{{.account = Account::Veteran}};
    for (const Case& each : {Case{"home", "quest", "mode_quest", "{}"}, Case{"team", "town", "mode_town", "{}"},
                             Case{"team", "back", "mode_home", "{}"}, Case{"home", "guildButton", "mode_guild", "{}"},
                             Case{"map", "shopButton", "mode_shop", R"({"backScene":"mode_map"})"},
                             Case{"shop", "shopButton", "mode_shop", R"({"backScene":"mode_home"})"},
                             Case{"craft_drevik", "charge", "mode_shop", R"({"shopType":"pay"})"},
                             Case{"guild", "shop", "mode_shop", R"({"shopType":"guild","backScene":"mode_guild"})"}}) {
        gm().add<BareScene>(each.scene);
        // Four rows in succession end in mode_shop; starting each from the blank scene keeps the
        // previous row's result from passing for this one's.
        game.open(Harness::blankScene);
        putUp(game, each.menu);
        game.pressName(each.button);
        EXPECT_EQ(game.scene(), each.scene) << each.button;
        // Compared as exact JSON text, so key order counts; a button that posts nothing reads as
        // {}.
        EXPECT_EQ(NOWVIEDATA().post.orElse(Record::map()).json(), each.post);
    }
    EXPECT_THAT(game.missing(), IsEmpty());
}

TEST(GlobalMenu, ANewPlayerIsHeldBackAndShownTheMissions) {
    Game game{{.tutorialState = 50}};
    std::string opened;
    upcalls<MenuWindows>().missionMenu = [&](std::string_view tab, Node badge) {
        opened = tab;
        badge.setVisible(false);
    };
    // Shares the variable with the mission callback. "player" and "team" are pressed after
    // "missionButton", so a profile window opening would overwrite "cumulations" and fail the
    // check.
    upcalls<ProfileWindows>().showUserInfo = [&](const Record&, int, const Action&) { opened = "profile"; };
    putUp(game, "team");
    EXPECT_FALSE(game.findName("back").alive());
    EXPECT_TRUE(game.findName("missionButton.batch").alive());

    for (const char* button : {"missionButton", "player", "team", "guildButton"})
        game.pressName(button);
    EXPECT_EQ(opened, "cumulations");
    EXPECT_FALSE(game.findName("missionButton.batch").alive());
    EXPECT_TRUE(game.shows("ユニオンは司令官レベル10で開放されます"));
    EXPECT_EQ(game.scene(), Harness::blankScene);
}

TEST(GlobalMenu, BadgeFilesMarkOnlyNumbersAboveZero) {
    // One number above zero is enough for a badge: the shop has 0 and 1 and gets one, the gacha
    // has only 0. The search file is broken JSON and must count as no badge on the quest button.
    Game game{{.files = {{"batch_shop", R"({"3":0,"4":1})"}, {"batch_gacha", R"({"1":0})"}, {"batch_search", "{"}}}};
    putUp(game, "home");
    EXPECT_TRUE(game.findName("shopButton.batch").alive());
    EXPECT_FALSE(game.findName("gacha.batch").alive() || game.findName("quest.batch").alive());
}

TEST(GlobalMenu, TheMainBarFollowsRefreshesAgainAfterAPile) {
    Game game;
    putUp(game, "team");
    putUp(game, "quest", {.sideHide = true, .pileUp = true, .backFunc = [] { makeGlobalMenu(MenuMode::PileDel); }});
    // Granted while the pile is up, but read after "back" has removed it: 10,000 coins and one
    // more must show as 10,001 on the main bar.
    grantOnServer(game, server::item::coin, 1);
    makeGlobalMenuUpdate();
    game.settle();
    game.pressName("back");
    EXPECT_TRUE(game.shows("10,001"));

    grantOnServer(game, server::item::coin, 1);
    makeGlobalMenuUpdate();
    game.settle();
    EXPECT_TRUE(game.shows("10,002"));
}

TEST(GlobalMenu, APileEndsWithTheVisitThatRaisedIt) {
    Game game{{.account = Account::Veteran}};
    gm().add<MenuLessScene>("mode_battle");
    game.open(Harness::blankScene);
    putUp(game, "team");
    // The empty backFunc leaves the scene change as the one thing here that can take the pile
    // down.
    putUp(game, "map", {.topHide = true, .sideHide = true, .pileUp = true, .backFunc = [] {}});
    ASSERT_TRUE(game.findName("pileGlobalMenuGroup").alive());

    game.open("mode_battle");
    EXPECT_FALSE(game.findName("pileGlobalMenuGroup").alive());
    EXPECT_FALSE(game.findName("back").alive());
}

TEST(GlobalMenu, ARefreshRedrawsAsMuchAsItIsAskedTo) {
    Game game;
    putUp(game, "home");
    const auto refresh = [&](MenuRedraw redraw) {
        makeGlobalMenuUpdate(redraw);
        game.settle();
    };
    // 500 crystals and these 700 make 1,200. After None the data holds 1,200 while the bar still
    // shows 500; Purse redraws the money alone, and the stamina text turns yellow only with All.
    grantOnServer(game, server::item::paidCrystal, 700);
    grantOnServer(game, server::item::stamina, 1);

    refresh(MenuRedraw::None);
    EXPECT_THAT(game.requests(), testing::Contains(fmt::format("reqcode@111&uid@{}", game.uid())));
    EXPECT_EQ(USER_DATA()["totalDia"].integer(), 1200);
    EXPECT_EQ(playerData().money.text(), "500");
    refresh(MenuRedraw::Purse);
    EXPECT_EQ(playerData().money.text(), "1,200");
    EXPECT_EQ(playerData().staminaText.fill(), white);
    refresh(MenuRedraw::All);
    EXPECT_EQ(playerData().staminaText.fill(), rgb(255, 255, 0));

    // A reply of the wrong shape, with no player fields and a number for the items: the full
    // redraw must survive it and show level 1.
    game.server().setFault(111, {.body = R"({"user_data":{},"items":7})"});
    refresh(MenuRedraw::All);
    EXPECT_EQ(playerData().level.text(), "1");
}

TEST(GlobalMenu, ARefreshAfterALevelUpKnowsTheNewStaminaMaximum) {
    Game game;
    putUp(game, "home");
    // The reply names the level "lv" and carries no stamina maximum, so the 64 expected below has
    // to be worked out by the client from level 5.
    game.server().setFault(111, {.body = R"({"user_data":{"name":"x","lv":5},"now_exp":1,"next_exp":95})", .times = 1});
    makeGlobalMenuUpdate();
    game.settle();
    EXPECT_EQ(USER_DATA()["level"].integer(), 5);
    EXPECT_EQ(USER_DATA()["stamina_max"].integer(), 64);
}

class Chat : public testing::Test {
protected:
    void othersSay(int count) {
        for (int said = 0; said < count; ++said)
            game.server().ask(other, fmt::format("reqcode@308&chatType@1&message@line {}", ++lines));
    }
    void openWorld() {
        makeChatMenu();
        game.settle();
        game.pressName("world");
        game.pressName("write");
        (void)game.requests();
    }
    void send(std::string_view text) {
        game.pressName("chatInput");
        game.type(text);
        game.key("enter");
        game.pressImage("image/ui/home_chat_enter2.png");
    }
    void holdRow(std::string_view text) {
        game.hold(game.findText(text).contentBounds().center(), 900);
        game.settle();
    }

    Game game;
    // Must stay declared after game, whose server creates the account during member
    // initialisation.
    const int other = game.server().makeAccount({.name = "アイ", .device = "other"});
    int lines = 0;
};

TEST_F(Chat, SendsWithoutSeparatorsKeepsARefusedTextAndDeletesOnlyOwnMessages) {
    othersSay(1);
    openWorld();
    EXPECT_FALSE(game.findName("guild").alive());
    game.pressImage("image/ui/home_chat_enter2.png");
    EXPECT_TRUE(game.shows("メッセージを入力してください"));

    // The refusal meets the first attempt. The field keeps the text as typed, and pressing again
    // without retyping sends it once more; both requests carry "auid9", since & and @ would split
    // the request into other fields.
    game.refuse(308, "no");
    send("a&uid@9");
    EXPECT_TRUE(game.shows("使用できない文字が含まれています") && game.shows("a&uid@9"));
    game.pressImage("image/ui/home_chat_enter2.png");
    const std::string sent = "reqcode@308&chatType@1&message@auid9";
    EXPECT_THAT(game.requests(), ElementsAre(sent, sent));

    // The same hold on another player's row must not offer deletion.
    holdRow("line 1");
    EXPECT_FALSE(game.shows("メッセージを削除しますか？"));
    holdRow("auid9");
    game.press("はい");
    EXPECT_FALSE(game.shows("auid9"));
}

TEST_F(Chat, NewsMoveTheListOnlyForAReaderAtItsEnd) {
    othersSay(12);
    openWorld();
    const auto poll = [&] { game.wait(30'000); };
    othersSay(1);
    poll();
    EXPECT_THAT(game.requests(), ElementsAre(MatchesRegex("reqcode@307&currentTime@[0-9]+&currentTimeLog@[0-9]+")));
    EXPECT_EQ(std::ranges::count(game.texts(), "line 13"), 2); // The row and the bar's preview.

    game.drag({280, 70}, {280, 250});
    game.wait(3000);
    const double readingAt = game.findText("line 1").contentBounds().top;
    othersSay(2);
    poll();
    EXPECT_NEAR(game.findText("line 1").contentBounds().top, readingAt, 0.01);
    game.press("new");
    EXPECT_EQ(std::ranges::count(game.texts(), "line 15"), 2);
}

TEST_F(Chat, NothingIsBuiltOrPolledAfterItsRemovalOrARefusal) {
    makeChatMenu();
    // Removed before the game has settled, so whatever the first call started must not build the
    // window afterwards.
    makeChatMenu(ChatMode::Del);
    game.settle();
    game.refuse(307, "no");
    makeChatMenu();
    game.settle();
    (void)game.requests();
    // Long enough for two of the 30-second polls, had either menu left its polling running.
    game.wait(61'000);
    EXPECT_FALSE(game.findName("write").alive());
    EXPECT_THAT(game.requests(), IsEmpty());
}

} // namespace
} // namespace torva
