#include "core/first_visit.hpp"
#include "localserver/frame/call.hpp"
#include "localserver/old/common/earlier_account.hpp"
#include "scenes/common/guide/tutorial.hpp"
#include "tests/old/common/earlier_game.hpp"
#include "tests/playthrough/earlier_play.hpp"
#include "tests/playthrough/errands.hpp"
#include "tests/playthrough/play.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace torva::playthrough {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;

/// The earlier tutorial's states in the order in which a new player meets them: the name, the home's guide, the first
/// guided battle, the home again, the gacha's first draw, the squads, the second battle, the warehouse's box, the
/// equipment, the third battle, the remodel, the home's last guide at level 10 and the end.
constexpr std::array earlierChain{0, 1, 3, 4, 5, 6, 8, 10, 11, 12, 13, 15, 17, 19, 100, 1000};
/// The home's last guide waits for this level.
constexpr int lastGuideLevel = 10;
/// The home button of the earlier bottom menu.
constexpr Point bottomMenuPoint{32, 432};

/// What the client and the server say of the earlier account's tutorial state and name.
std::vector<std::string> tutorialDisagreements(Game& game) {
    std::vector<std::string> found;
    const Record server = game.server().ask(game.uid(), "reqcode@103");
    for (const char* field : {"name", "tutorialState"})
        if (server[field].text() != USER_DATA()[field].text())
            found.push_back(
                fmt::format("{}: {} here, {} on the server", field, USER_DATA()[field].text(), server[field].text()));
    return found;
}

/// The main rounds from the stage hub's newest, each boss fought and the result leading on to the next round, until
/// `enough` holds after a boss; then back home through the stage hub. False, with `missed`, where the way stops.
bool fightBossesUntil(Game& game, const std::function<bool()>& enough, int* firstRound = nullptr) {
    if (!follow(game, {byName("footer_stage")})) return false;
    // Past the tutorial the stage hub's first visit shows its help, a page a key.
    game.wait(1000);
    for (int page = 0; page < 5 && game.findImage("image/ui/tutorial/tutorialImage12.png").alive(); ++page) {
        game.key("back");
        game.wait(500);
    }
    if (!follow(game, {byName("stage_name_main"), byName("roundCursor"), byName("battleStart")})) return false;
    if (firstRound) *firstRound = USER_DATA()["round"]["cur_normal_round"].integer();
    for (int boss = 0; boss < 30; ++boss) {
        if (!follow(game, {byImage("image/ui/battle/btnChallengeBoss.png"), byText("はい")}, 20000)) {
            miss(fmt::format("{} at level {}, round {}: {}", missed(), USER_DATA()["level"].text(),
                             USER_DATA()["round"]["cur_normal_round"].text(), fmt::join(game.texts(), " | ")));
            return false;
        }
        if (!foughtOut(game, {"コンティニュー", "次のステージへ", "ホーム"})) return false;
        if (!game.shows("次のステージへ")) {
            miss(fmt::format("the boss of round {} was not beaten", USER_DATA()["round"]["cur_normal_round"].text()));
            return false;
        }
        // The result's buttons answer once they have risen in.
        game.wait(1000);
        if (enough()) return follow(game, {byText("ステージ選択"), byName("footer_home")});
        if (!follow(game, {byText("次のステージへ")})) return false;
    }
    miss("thirty bosses were not enough");
    return false;
}

/// The newest main round that the server opens to the account.
int newestRound(Game& game) {
    return game.server().ask(game.uid(), "reqcode@103")["round"]["new_round"].integer();
}

/// A new earlier player, from an empty data folder, by taps alone: the logo, the notice, the title, the name and the
/// tutorial, until the home stands past it. The home's last guide waits for level 10, which the player reaches by
/// fighting the main rounds. When `restarts`, the game is killed and started afresh the first time that each state is
/// reached.
void playEarlierTutorial(Game& game, bool restarts) {
    Player player{game, {.tapAtFinger = true}};
    std::set<int> reached;
    player.everyMove([&] {
        // The name's field stands above everything: once the name is taken it must not cover the download's question.
        // (The home's head bar shows the name too, where the tutorial's last guide brings every download.)
        if (game.scene() == "old.mode_prologue" && game.shows("のデータをダウンロードします")) {
            EXPECT_FALSE(game.shows("トルヴァ")) << "the name's field";
        }
        const int state = tutorialState();
        if (state < 0 || !reached.insert(state).second || !restarts) return;
        game.restart();
    });
    const auto atLastGuide = [] { return tutorialState() >= 100; };
    ASSERT_TRUE(player.playUntil(atLastGuide, 1500)) << player.lastMoves(25);
    // Below its level the home leaves the last guide waiting.
    game.wait(2000);
    EXPECT_EQ(tutorialState(), 100);
    // The commander's level comes from the main rounds, fought as the result leads on from one to the next. The
    // guide leads there meanwhile: the fights set out from the home, wherever it has led.
    ASSERT_TRUE(backToEarlierHome(game, 60)) << player.lastMoves(25);
    ASSERT_TRUE(fightBossesUntil(game, [] { return USER_DATA()["level"].integer() >= lastGuideLevel; })) << missed();
    EXPECT_EQ(game.server().ask(game.uid(), "reqcode@103")["level"].integer(), USER_DATA()["level"].integer());
    const auto finished = [&] { return tutorialState() >= 1000 && game.scene() == "old.mode_home"; };
    ASSERT_TRUE(player.playUntil(finished, 300)) << player.lastMoves(25);
    player.everyMove({});
    EXPECT_THAT(reached, IsSupersetOf(std::vector(earlierChain.begin(), earlierChain.end() - 1)));
    EXPECT_THAT(game.missing(), IsEmpty());
    EXPECT_THAT(game.server().unknownRequests(), IsEmpty());
    game.settle();
    EXPECT_EQ(game.server().ask(game.uid(), "reqcode@103")["tutorialState"].integer(), 1000) << "kept by the server";
    EXPECT_THAT(tutorialDisagreements(game), IsEmpty());
}

/// Past the tutorial, a main round beyond the tutorial's is fought from the stage hub and its boss beaten.
void fightTheNextMainRound(Game& game) {
    ASSERT_TRUE(clearEarlierHome(game));
    const int before = newestRound(game);
    ASSERT_GT(before, 1) << "the rounds fought for the level lie beyond the tutorial's";
    int fought = 0;
    ASSERT_TRUE(fightBossesUntil(
        game, [] { return true; }, &fought))
        << missed();
    EXPECT_GT(fought, 1);
    EXPECT_GE(newestRound(game), std::max(before, fought + 1));
}

TEST(EarlierTutorial, GoesOnAfterARestartAtEachOfItsStates) {
    Game game{{.account = Account::None, .earlier = true}};
    playEarlierTutorial(game, true);
    fightTheNextMainRound(game);
}

TEST(EarlierTutorial, AGuidesTapCatcherLeftBehindByItsSceneLeadsNowhere) {
    // A line of the guide waits for a tap over the whole screen; another scene may open before that tap comes.
    const struct {
        int state;
        const char* scene;
    } cases[] = {{15, "old.mode_bag"}, {1, "old.mode_home"}, {19, "old.mode_home"}};
    for (const auto& [state, scene] : cases) {
        const std::unique_ptr<Game> run = old::openInTutorial(state, scene);
        Game& game = *run;
        game.open("old.mode_card");
        game.tap(screen::middle());
        game.settle();
        EXPECT_EQ(tutorialState(), state) << scene;
        EXPECT_EQ(game.scene(), "old.mode_card") << scene;
    }
}

TEST(EarlierGacha, EveryUnitThatAPoolOrTheExchangeGivesIsAnEarlierRole) {
    Game game{{.account = Account::Veteran, .earlier = true}};
    std::set<int> roles;
    // The masters hold the live generation's roles too, under numbers of their own.
    for (const Record& role : game.server().ask(game.uid(), "reqcode@100&table@roles")["db"]["roles"].values())
        if (role["generation"].text() == "earlier") roles.insert(role["no"].integer());
    ASSERT_THAT(roles, Contains(22));
    for (const int gacha : {1, 2, 11}) {
        const Record rates = game.server().ask(game.uid(), fmt::format("reqcode@4403&no@{}", gacha));
        ASSERT_FALSE(rates["contents"][1]["items"].values().empty()) << gacha;
        for (const Record& unit : rates["contents"][1]["items"].values()) {
            EXPECT_THAT(roles, Contains(unit["no"].integer())) << "gacha " << gacha;
            EXPECT_NE(unit["name"].text(), "") << "gacha " << gacha << ", unit " << unit["no"].text();
        }
    }
    for (const Record& offer : game.server().ask(game.uid(), "reqcode@4084")["contract_gains"].values())
        EXPECT_THAT(roles, Contains(offer["role"].integer())) << "the exchange";
}

TEST(EarlierGacha, TheDrawsPresentationTakesTheWholePortraitScreen) {
    Game game{{.account = Account::Veteran, .earlier = true}};
    game.open("old.mode_gacha");
    game.press(game.findText("ユニット募集").contentBounds().center());
    game.press("1回");
    game.press("はい");
    game.step(30);
    ASSERT_TRUE(game.findImage("image/ui/adv/skip.png").alive());
    const Bounds skip = game.findImage("image/ui/adv/skip.png").contentBounds();
    EXPECT_TRUE(skip.right <= screen::size().width && skip.top >= 0) << "its skip button is on the screen";
    game.tap(bottomMenuPoint);
    game.step(30);
    EXPECT_EQ(game.scene(), "old.mode_gacha") << "the bottom menu lies out of reach while it plays";
}

/// The earlier home's buttons, by name, each pressed from a home that stands clear; this list grows to every earlier
/// screen from where its callers open it. The purchase bonus's button ("bonusButton") joins it once its scene stands.
constexpr std::array earlierHomeButtons{
    "presentsButton", "newsButton", "missionsButton", "otherButton", "stageButton", "gachaButton",
    "unionButton",    "footer_bag", "footer_stage",   "footer_card", "footer_base",
};

/// Presses each of the earlier home's buttons in turn, from a home that stands clear, and comes back.
void pressEachHomeButton(Game& game) {
    ASSERT_TRUE(clearEarlierHome(game));
    for (const char* button : earlierHomeButtons) {
        ASSERT_TRUE(game.findName(button).alive()) << button;
        const std::vector<std::string> before = game.texts();
        game.pressName(button);
        game.wait(1000);
        EXPECT_NE(game.texts(), before) << button << " shows nothing";
        EXPECT_THAT(game.missing(), IsEmpty()) << button;
        ASSERT_TRUE(backToEarlierHome(game)) << button << " leads nowhere back: " << game.scene();
        ASSERT_TRUE(clearEarlierHome(game));
    }
}

TEST(EarlierHome, EachButtonShowsSomethingAndLeadsBack) {
    Game game{{.account = Account::Veteran, .earlier = true}};
    PAGE_TUTORIAL_FLAG().set("review", true);
    game.open("old.mode_home");
    pressEachHomeButton(game);
    EXPECT_THAT(game.server().unknownRequests(), IsEmpty());
}

/// The whole earlier generation, as one player meets it: from an empty folder through the tutorial to a home whose
/// every button leads back; then, a season of play later, holding what the veteran holds (given by the server),
/// the tour of every earlier scene and window from where its callers open it.
TEST(EarlierPlay, FromAnEmptyFolderThroughTheTutorialToEveryEarlierSceneAndWindow) {
    Game game{{.account = Account::None, .earlier = true}};
    playEarlierTutorial(game, false);
    EXPECT_EQ(USER_DATA()["name"].text(), "トルヴァ");
    // The home past the tutorial: its banners, and its login bonus, which the tutorial's homes left out.
    game.wait(1000);
    EXPECT_TRUE(game.findName("loginBonusPage").alive() || game.findName("loginBonusCatcher").alive());
    pressEachHomeButton(game);
    EXPECT_TRUE(game.findName("eventBanner").alive());
    fightTheNextMainRound(game);

    ASSERT_TRUE(game.server().withCall(game.uid(),
                                       [](server::Call& call) { server::old::holdAsTheVeteran(call, call.player()); }));
    game.restart();
    Player player{game};
    ASSERT_TRUE(player.playUntil([&] { return game.scene() == "old.mode_home"; }, 60)) << player.lastMoves();
    const EarlierSent sent = tourEarlier(game);
    EXPECT_THAT(sent.missing, IsEmpty());
    EXPECT_THAT(game.server().unknownRequests(), IsEmpty());
    game.settle();
    EXPECT_THAT(earlierDisagreements(game), IsEmpty());
}

TEST(EarlierAndLive, EachAccountOfOneDeviceIsPlayedAndLeftAsItWasByTheOther) {
    Game game{{.account = Account::Veteran, .earlier = true}};
    const int earlierUid = game.uid();
    game.open("blank");
    const int liveUid = game.uid();
    ASSERT_GT(earlierUid, 0);
    ASSERT_NE(earlierUid, liveUid);

    // The earlier account claims its presents.
    const Record liveBefore = keptAccount(game, liveUid);
    game.open("old.mode_home");
    ASSERT_EQ(game.uid(), earlierUid);
    ASSERT_TRUE(clearEarlierHome(game));
    game.pressName("presentsButton");
    game.wait(500);
    const Record earlierBefore = keptAccount(game, earlierUid);
    game.press("一括受け取り");
    game.wait(1000);
    EXPECT_NE(keptAccount(game, earlierUid), earlierBefore) << "the earlier claim reached its account";
    EXPECT_THAT(changedFields(liveBefore, keptAccount(game, liveUid)), IsEmpty()) << "by the earlier play";

    // The live account claims its own.
    const Record earlierAfter = keptAccount(game, earlierUid);
    // Inside the earlier generation "mode_home" names the earlier home: the live one is reached from a live scene.
    game.open("blank");
    game.open("mode_home");
    Player player{game};
    ASSERT_TRUE(player.reachHome()) << player.lastMoves();
    ASSERT_EQ(game.uid(), liveUid);
    const Record liveMid = keptAccount(game, liveUid);
    game.pressName("presentButton");
    game.wait(500);
    game.press("一括受取");
    game.wait(1000);
    EXPECT_NE(keptAccount(game, liveUid), liveMid) << "the live claim reached its account";
    EXPECT_THAT(changedFields(earlierAfter, keptAccount(game, earlierUid)), IsEmpty()) << "by the live play";
    EXPECT_THAT(disagreements(game), IsEmpty()) << "the live client holds the live account";
}

} // namespace
} // namespace torva::playthrough
