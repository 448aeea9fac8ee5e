/*
 * Plays the mission menu and its delivery board in a simulated game with a local server. Each test
 * prepares the player on the server, opens the menu on one tab, then claims, hands in or leaves by
 * pressing what is shown. Results are read from the request log, the item counts, the user data
 * and the nodes left on screen. Changes made to the stored player after the start need a reload
 * before the client knows them.
 */
#include "localserver/handler.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/menu/missions/mission_menu.hpp"
#include "tests/support/game.hpp"

namespace torva::menu {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

// The place of the button in the topmost row, the same on the daily and the cumulative tab. Since
// claimable rows come first, it hits the next claim after each rebuild.
constexpr Point firstRowButton = screen::center + Point{130, -67};

void open(Game& game, MissionKind kind, Node badge = {}) {
    missionMenu(kind, {.badge = badge});
    game.settle();
}

TEST(Missions, AClaimPaysRebuildsTheTabAndCollectsTheBonusThatItReaches) {
    Game game;
    // The announced event completes a daily mission, so that two claims are open when the menu
    // appears.
    game.server().withPlayer(game.uid(),
                             [](server::Player& player) { player.announce({server::EventKind::GachaDrawn}); });
    const double coins = itemCount(10000);
    open(game, MissionKind::Daily);
    game.press(firstRowButton);
    game.press("確認");
    // The tab has been rebuilt by now, so the same point holds the second claim. That claim
    // reaches the bonus step, which is collected without another press.
    game.tap(firstRowButton);
    ASSERT_TRUE(game.until([&] { return game.shows("デイリー報酬を受け取りました"); }));
    EXPECT_THAT(game.requests(), IsSupersetOf({"reqcode@1501&", "reqcode@1507&no@1", "reqcode@1507&no@10",
                                               "reqcode@301", "reqcode@1508&no@1"}));
    EXPECT_EQ(itemCount(10023), 2);
    EXPECT_EQ(itemCount(10000), coins + 3000);
    EXPECT_THAT(game.missing(), IsEmpty());
}

TEST(Missions, TheBadgeGoesWithTheLastClaimAndAGoToLeavesForItsScene) {
    Game game;
    gm().add<Scene>("mode_quest");
    // A bare rectangle serves as the badge, as the test needs nothing but its visibility.
    const Node badge = newRect(game.root(), 5, 5);
    open(game, MissionKind::Daily, badge);
    game.press(firstRowButton);
    game.press("確認");
    // The daily claim is done, but one on the cumulative tab is still open, so the badge has to
    // stay until that is taken too.
    EXPECT_TRUE(badge.visible());
    game.pressName("cumulations");
    game.press(firstRowButton);
    game.press("確認");
    EXPECT_FALSE(badge.visible());

    game.press("クエストへ");
    EXPECT_EQ(game.scene(), "mode_quest");
    EXPECT_FALSE(game.shows("ミッション"));
}

TEST(Missions, TheLessonSurvivesARefusalAndLeadsOnToTheTown) {
    Game game{{.tutorialState = 50}};
    open(game, MissionKind::Cumulations);
    // The refused claim must leave the row as it was, so that the same press works the second time
    // and the lesson goes on.
    game.refuse(1506, "混み合っています");
    game.press(firstRowButton);
    EXPECT_TRUE(game.shows("混み合っています"));
    (void)game.requests();

    game.press(firstRowButton);
    const auto requests = game.requests();
    EXPECT_THAT(requests, Contains("reqcode@305&tutorialState@60"));
    // Outside the lesson a claim is followed by the badge check, 301; during the lesson it must
    // not be sent.
    EXPECT_THAT(requests, Not(Contains("reqcode@301")));
    game.press("確認");
    game.press(screen::center);
    game.press(screen::center);
    EXPECT_TRUE(game.findName("tutoPointer").alive());
    EXPECT_FALSE(game.shows("着任の挨拶"));
    // The town is registered just before the press that the pointer asks for.
    gm().add<Scene>("mode_town");
    game.press(screen::center + Point{120, 15});
    EXPECT_EQ(game.scene(), "mode_town");
}

// The lesson's finger stands with its tip on the first row's 受取, where a player taps, as it bobs; it pointed at the
// button's top edge, and above it half the time.
TEST(Missions, TheLessonsFingerTipStandsOnTheClaimButton) {
    Game game{{.tutorialState = 50}};
    open(game, MissionKind::Cumulations);
    const Bounds button = game.findText("受取").parent().contentBounds();
    // Six samples, ten frames apart, catch the finger at different heights of its bobbing. Tip and
    // button are both in content coordinates and can be compared directly.
    for (int frame = 0; frame < 60; frame += 10) {
        const Point tip = game.findImage("image/ui/Search_tap_finger.png").localToContent({24, -28});
        EXPECT_TRUE(button.contains(tip))
            << "the tip at " << tip.x << "," << tip.y << ", the button from " << button.top << " to " << button.bottom;
        game.step(10);
    }
}

TEST(Deliveries, AHandInSparesLockedPiecesPlaysItsStoryAndGivesTheSceneItsMenuBack) {
    Game game;
    game.server().withPlayer(game.uid(), [](server::Player& player) {
        // Two pieces of 70001 with the first one locked: the automatic choice has to pass over it.
        // Below, piece 1 keeps hidden at 0 and piece 2 gets 4, the mark of a piece handed in.
        player.grant({{70001, 2}, {70002, 1}});
        server::storedEquip(player, 1).set("is_lock", 1);
    });
    game.reload();
    // The menu has to exist before the missions open, since the end of the test expects it to be
    // back.
    makeGlobalMenu("home");
    open(game, MissionKind::Daily);
    game.pressName("delivery");
    game.press("報酬");
    game.press("断る");
    EXPECT_TRUE(game.shows("0時に依頼が追加されます"));

    game.pressImage("image/ui/delivery_event.png");
    game.press("祝砲の準備");
    game.press("納品");
    game.press("自動\n選択");
    game.press("納品する");
    game.press("はい");
    EXPECT_TRUE(USER_DATA()["equips"][1]["hidden"].is(0));
    EXPECT_TRUE(USER_DATA()["equips"][2]["hidden"].is(4));
    EXPECT_EQ(itemCount(10011), 60);
    // The comma operator drops the tap's result and returns whether the text is shown. Every poll
    // thus taps the story one step further until the message appears.
    ASSERT_TRUE(game.until([&] { return game.tap(Point{280, 20}), game.shows("納品しました"); }));
    game.settle();
    EXPECT_TRUE(game.shows("残り0回"));

    game.pressName("back");
    EXPECT_FALSE(game.shows("残り0回"));
    EXPECT_TRUE(game.findName("globalMenuGroup").alive());
    EXPECT_THAT(game.missing(), IsEmpty());
}

} // namespace
} // namespace torva::menu
