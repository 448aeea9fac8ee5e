/*
 * Plays the home scene through taps and presses in a simulated game, against a server whose
 * answers can be replaced for each request code. Tests prepare answers, user data and target
 * scenes first, because opening the scene or pressing a button sends the requests at once. They
 * then read the result from the shown texts and images, the named nodes, the current scene, the
 * user data and the request log. Waits give animations and typed lines the time they need before
 * the next look.
 */
#include "base/strings.hpp"
#include "scenes/common/global_menu/menu_windows.hpp"
#include "scenes/common/guide/tutorial.hpp"
#include "tests/support/game.hpp"

namespace torva::home {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr Point onCharacter{240, 150};
constexpr Point onBanner{458, 281};
constexpr Point besidePopup{8, 8};

// An empty scene to register under a target's name, so that a test can see the change of scene
// without building the real one.
class BareScene : public Scene {};

// The fields are pasted straight behind "code":0, so they must be empty or begin with a comma.
void answer(Game& game, int code, std::string_view fields) {
    game.server().setFault(code, {.body = R"({"code":0)" + std::string(fields) + "}"});
}

/// The home with those fields of its data and no login bonus.
void openPlainHome(Game& game, std::string_view fields = "") {
    answer(game, 300, fields);
    answer(game, 302, "");
    game.open("mode_home");
    game.wait(500);
}

/// Typed lines are made of one text for each character.
bool types(Game& game, std::string_view line) {
    // The join puts nothing between the texts, so a line is found when its characters stand next
    // to each other in texts().
    return contains(join(game.texts(), ""), line);
}

void tapAndWait(Game& game, Point point, double milliseconds) {
    game.tap(point);
    game.wait(milliseconds);
}

TEST(Home, GreetsWithTheLoginBonusThenThePopupThenTheUnlockNotices) {
    Game game{{.account = Account::Veteran, .files = {{"contentNotice", R"({"world_open":1,"tower_open":1})"}}}};
    int news = 0;
    // Counts the calls instead of opening a news window. It has to be in place before the scene
    // opens.
    upcalls<MenuWindows>().newsWindow = [&] { ++news; };
    const double coins = itemCount(10000);
    game.open("mode_home");
    for (const char* title : {"ログインボーナス", "新任司令官ボーナス"}) {
        ASSERT_TRUE(game.until([&] { return game.shows("Day 1"); }));
        EXPECT_TRUE(game.shows(title));
        // Each page takes two taps: the first brings up the text about tomorrow, the second leaves
        // the page.
        tapAndWait(game, onCharacter, 400);
        EXPECT_TRUE(game.shows("明日"));
        tapAndWait(game, onCharacter, 600);
    }
    EXPECT_EQ(itemCount(10000), coins + 3000);

    EXPECT_TRUE(game.shows("今日は表示しない"));
    for (const char* notice : {"ユニオン開放", "模擬戦開放"}) {
        // The first tap closes the popup and lets the first notice begin, the second moves on to
        // the next notice. Four seconds leave time for a line to be typed out.
        tapAndWait(game, besidePopup, 4000);
        EXPECT_TRUE(types(game, notice));
    }
    EXPECT_EQ(news, 1);
    EXPECT_THAT(game.missing(), IsEmpty());

    // Opening the home again in the same game must repeat neither the bonus, the popup nor the
    // notices.
    game.open("mode_home");
    game.wait(2000);
    EXPECT_FALSE(game.findName("loginBonusGroup").alive() || game.shows("今日は表示しない") || types(game, "開放"));
}

TEST(Home, AFailedLoadOffersARetryOrTheTitle) {
    Game game{{.tutorialState = 20}};
    gm().add<BareScene>("mode_title");
    // The refusal has to be spent after one request, since the retry is expected to load the home.
    game.refuse(300, "混雑しています");
    game.open("mode_home");
    EXPECT_TRUE(game.shows("混雑しています"));
    game.press("リトライ");
    EXPECT_TRUE(game.findName("quest").alive());

    // A body that is not JSON must also end in the error dialog, whose other button leads to the
    // title.
    game.server().setFault(300, {.body = "<html>"});
    game.open("mode_home");
    game.press("戻る");
    EXPECT_EQ(game.scene(), "mode_title");
}

TEST(Home, TheTutorialLetsThePlayerThroughToOneSceneOnly) {
    struct Case {
        int state;
        bool speaks;
        const char *button, *scene;
    };
    for (const Case& each : {Case{10, true, "shopButton", "mode_shop"}, Case{40, true, "team", "mode_team"},
                             Case{60, false, "town", "mode_town"}, Case{100, false, "gacha", "mode_gacha"},
                             Case{140, false, "quest", "mode_quest"}}) {
        Game game{{.tutorialState = each.state}};
        gm().add<BareScene>(each.scene);
        game.open("mode_home");
        if (each.speaks) game.press(onCharacter);
        // Reading the log also empties it, so the requests are kept in a variable for the two
        // checks that follow.
        const auto requests = game.requests();
        // Hearing the character out moves state 10 on to 20 and reports that once. State 40 has a
        // speech as well, but sends no such report.
        EXPECT_EQ(std::ranges::count(requests, "reqcode@305&tutorialState@20"), each.state == 10 ? 1 : 0);
        EXPECT_THAT(requests, Not(Contains(testing::AnyOf("reqcode@302", "reqcode@307"))));
        // The craft button is no case's target, so this press must do nothing; the next one could
        // not find its button if the scene had changed.
        game.pressName("craft");
        game.pressName(each.button);
        EXPECT_EQ(game.scene(), each.scene);
    }
}

TEST(Home, WhileRecruitingItLeadsBackToAShopThatFailedToOpen) {
    // Each fault is used up by one request, so the first press on the shop fails and the second
    // succeeds. The last body is valid JSON, but an array where an object is expected.
    const std::tuple<int, const char*, server::Fault> cases[] = {
        {20, "a refusal", server::Fault::refusal("本日は不調です", 1)},
        {20, "an empty body", {.body = "", .times = 1}},
        {30, "JSON of another shape", {.body = R"([0, "", {"code": [1]}])", .times = 1}},
    };
    for (const auto& [state, what, fault] : cases) {
        SCOPED_TRACE(what);
        Game game{{.tutorialState = state}};
        game.server().setFault(1200, fault);
        game.open("mode_home");
        game.pressName("shopButton");
        EXPECT_EQ(game.scene(), "mode_home");
        // A failed opening must not advance the tutorial, or the player could no longer be led
        // back to the shop.
        EXPECT_EQ(tutorialState(), state);
        ASSERT_TRUE(game.findName("tutoPointer").alive());

        // While the pointer asks for the shop, the quest button must not lead away.
        game.pressName("quest");
        EXPECT_EQ(game.scene(), "mode_home");
        game.pressName("shopButton");
        EXPECT_EQ(game.scene(), "mode_shop");
        EXPECT_TRUE(game.findName("tutoPointer").alive());
    }
}

TEST(Home, TheBadgeCheckSwitchesFlagsAndBadges) {
    Game game;
    // Both flags start as set, so the false checks in the answer have something to clear.
    USER_DATA().set("missionBatch", true);
    USER_DATA().set("townBatch", true);
    answer(game, 301, R"(,"apply_check":true,"present_check":true,"mission_check":false,"town_check":false)");
    openPlainHome(game);
    // These look at whether the nodes exist, not at whether they are visible. The mission badge's
    // node is there although its check is false and its flag is cleared, while the town's badge is
    // gone altogether.
    for (const char* badge : {"guildButton.batch", "presentButton.batch", "missionButton.batch"})
        EXPECT_TRUE(game.findName(badge).alive()) << badge;
    EXPECT_FALSE(game.findName("town.batch").alive() || USER_DATA()["missionBatch"].isSet());
}

TEST(Home, BannersTurnAndFollowTheirLinks) {
    Game game;
    gm().add<BareScene>("mode_farm");
    openPlainHome(game, R"(,"banner":[{"image_path":"image/document/banner/home_farm.png","link":"farm"},
                                      {"image_path":"image/document/banner/home_news.png","link":"nowhere"},
                                      {"image_path":"image/document/banner/home_arena.png","link":"arena"}])");
    // Dragging to the right goes back one banner, which from the first wraps round to the last,
    // arena. Its link stops at the level gate and shows the text instead of changing the scene.
    game.drag(onBanner, onBanner + Point{40, 0});
    game.wait(400);
    game.tap(onBanner);
    EXPECT_TRUE(game.shows("模擬戦は司令官レベル15で開放されます"));
    // Left alone, the banners turn by themselves, and after the last one the first, farm, comes
    // round again.
    ASSERT_TRUE(game.until([&] { return !game.showsImage("home_arena"); }, 5500));
    game.press(onBanner);
    EXPECT_EQ(game.scene(), "mode_farm");
    EXPECT_FALSE(game.findName("write").alive());
}

TEST(Home, ThePopupStaysAwayForTheDayOnWhichItWasDismissed) {
    Game game;
    const auto pops = [&] {
        // Set inside the lambda because the lambda runs again after each restart.
        upcalls<MenuWindows>().newsWindow = [] {};
        openPlainHome(game, R"(,"pop":[{"pop_type":0,"image_path":"image/document/pops/home_gacha.png"}])");
        return game.shows("今日は表示しない");
    };
    ASSERT_TRUE(pops());
    game.pressImage("image/ui/Union_win_checkbox.png");
    // The dismissal has to outlast the restart; one day later it no longer holds.
    game.restart();
    EXPECT_FALSE(pops());
    game.skipTime(secondsPerDay);
    game.restart();
    EXPECT_TRUE(pops());
}

TEST(Home, OnlyAGrantedClaimEndsThePurchaseOffer) {
    Game game;
    USER_DATA().set("firstpay", 1);
    openPlainHome(game);
    game.pressImage("image/ui/first_chargebutton.png");
    // A garbled reply and a refusal must both leave the offer open and firstpay at 1, so that the
    // player can press again.
    game.server().setFault(1216, {.body = "garbled"});
    game.pressName("offer");
    game.refuse(1216, "受け取れません");
    game.pressName("offer");
    EXPECT_TRUE(game.shows("受け取れません"));
    EXPECT_EQ(USER_DATA()["firstpay"].integer(), 1);

    answer(game, 1216, "");
    game.pressName("offer");
    EXPECT_TRUE(game.shows("チャージボーナスを獲得しました"));
    (void)game.requests();
    // Once granted, a further press must send nothing. The log was emptied just before, so any
    // request would show up here.
    game.pressName("offer");
    EXPECT_THAT(game.requests(), IsEmpty());
    game.pressName("back");
    EXPECT_FALSE(game.showsImage("first_chargebutton"));
    EXPECT_EQ(game.findName("charaShop").contentBounds().center().y, 90);
}

TEST(Home, AFavouriteOfNoneShowsNoPicture) {
    Game game;
    USER_DATA().set("favorite_chara", 0);
    USER_DATA().set("favorite_fairy", 0);
    openPlainHome(game);
    // With both favourites at 0 there must be no node at all, and no attempt to load a picture for
    // number 0, which would appear in missing().
    EXPECT_FALSE(game.findName("favorite").alive());
    EXPECT_THAT(game.missing(), IsEmpty());
}

TEST(Home, TheFavouriteSpeaksItsLinesInTurnAndKeepsThePlaceItIsMovedTo) {
    Game game;
    USER_DATA().set("favorite_chara", 0);
    USER_DATA().set("favorite_fairy", 502);
    openPlainHome(game);
    // The lines for fairy 502 are expected from row 102 of the master table, while the picture
    // keeps the number 502.
    const Record lines = _getMaster("chara_info_master", 102);
    // After the third line the first one comes round again.
    for (const char* line : {"home1", "home2", "home3", "home1"}) {
        tapAndWait(game, onCharacter, 1300);
        EXPECT_TRUE(game.shows(lines[line].text())) << line;
    }
    game.wait(1500);
    EXPECT_FALSE(game.showsImage("home_serif"));

    // Two taps with no wait between them start moving the figure instead of making it speak, and
    // the home's buttons disappear until 決定 is pressed.
    game.tap(onCharacter);
    tapAndWait(game, onCharacter, 600);
    EXPECT_FALSE(game.findName("quest").alive());
    game.drag(onCharacter, onCharacter + Point{50, -20});
    game.press("決定");
    EXPECT_TRUE(game.findName("quest").alive());

    // The scene is built anew, so the position can only come from what was saved.
    game.open("mode_home");
    EXPECT_EQ(game.findImage("image/document/avatar/avatar_502.png").position(), (Point{-30, 60}));
}

TEST(Home, SandboxButtonsGrantOnTheServer) {
    Game game{{.sandbox = true}};
    openPlainHome(game);
    (void)game.requests();
    game.press("全キャラ取得");
    EXPECT_THAT(game.requests(), ElementsAre("reqcode@9001"));
    // Reading the user data afresh shows that the grant was made on the server.
    game.reload();
    EXPECT_TRUE(USER_DATA()["charas"][112].present());
}

} // namespace
} // namespace torva::home
