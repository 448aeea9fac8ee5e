/*
 * Tests the arena in two ways. The rule tests hand small JSON replies to an ArenaLobby and read
 * its answers, with no scene or server. The scene tests open mode_arena in a Game, press its
 * buttons, and compare the texts, images and requests that follow with what the game's own server
 * holds. Several of them prepare that server before the scene is opened, because the lobby shows
 * the state it gets on opening.
 */
#include "core/first_visit.hpp"
#include "core/game_state.hpp"
#include "core/saved_files.hpp"
#include "core/scene_manager.hpp"
#include "scenes/battle/arena/lobby_rules.hpp"
#include "tests/support/game.hpp"

namespace torva::battle {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;

// Takes the reply as the JSON text a server would send, so a test can leave out fields and see how
// their absence is read.
ArenaLobby lobbyOf(std::string_view reply, std::string_view grade = "") {
    return {ArenaGrade::named(grade), Record::parse(reply)};
}

TEST(ArenaRules, TheOwnLineShowsARankOnlyForAPlacedPlayer) {
    // Each text is the inside of arena_user. Rank 9999 is the last one shown as a number, and a
    // rate or battle count of 0 hides even rank 5. Rank 0 gives no text at all, and old_ranking
    // does not stand in for it when the current season is asked for.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {R"("ranking": 9999, "rate": 1, "battle_count": 1)", "9999"},
        {R"("ranking": 10000, "rate": 1, "battle_count": 1)", "--"},
        {R"("ranking": 5, "rate": 0, "battle_count": 1)", "--"},
        {R"("ranking": 5, "rate": 1, "battle_count": 0)", "--"},
        {R"("ranking": 0, "old_ranking": 3, "rate": 1, "battle_count": 1)", std::nullopt},
    };
    for (const auto& [user, shown] : cases)
        EXPECT_EQ(lobbyOf(R"({"arena_user": {)" + user + "}}").listedRankText(ArenaSeason::Now), shown) << user;
}

TEST(ArenaRules, OnlyTheWayUpCanBeBarred) {
    // The player has earned the upper grade here, so only the closure can refuse. Seen from
    // ADVANCED the same reply refuses nothing, since the switch then leads down.
    const auto closed = R"({"advanced_open": false, "close_text": "休止中", "arena_user": {"is_advanced": 1}})";
    EXPECT_EQ(lobbyOf(closed).switchRefusal(), "休止中");
    EXPECT_EQ(lobbyOf(closed, "ADVANCED").switchRefusal(), std::nullopt);
    // Without is_advanced the player is held back by the other text. The last case has is_advanced
    // but no advanced_open, which shows that a missing advanced_open does not count as closed.
    EXPECT_EQ(lobbyOf(R"({"advanced_open_text": "未到達"})").switchRefusal(), "未到達");
    EXPECT_EQ(lobbyOf(R"({"arena_user": {"is_advanced": 1}})").switchRefusal(), std::nullopt);
}

/// Stands in for the lobby's neighbours, so that only the way there is tested.
void blankOut(std::initializer_list<std::string_view> scenes) {
    // Must run before the arena is left, as the names are looked up when a button changes the
    // scene.
    for (const std::string_view name : scenes)
        gm().add<Scene>(name);
}

// GoogleTest builds a new fixture for each test, so attempts and crystals spent in one test do not
// reach the next.
class Arena : public testing::Test {
protected:
    Game game{{.account = Account::Veteran}};
};

TEST_F(Arena, ShowsEveryPageOfBothGrades) {
    // The posted addRate of 25 is what appears as +25 below. No arenaType is posted, and the lobby
    // then asks for type 1.
    game.open("mode_arena", Record::map({{"addRate", 25}}));
    EXPECT_THAT(game.requests(), Contains("reqcode@1800&arenaType@1"));
    EXPECT_THAT(game.texts(), IsSupersetOf({"模擬戦", "シルバーIII", "+25", "3/3", "元帥カグラ"}));
    game.press("前回");
    game.pressName("rewardTab");
    EXPECT_THAT(game.texts(), IsSupersetOf({"4位 ~ 6位", "2000"}));
    game.press("昇格報酬");
    EXPECT_TRUE(game.showsImage("received"));
    game.pressName("logTab");
    EXPECT_THAT(game.texts(), IsSupersetOf({"WIN", "LOSE"}));

    // The same button asks the server again, now for type 2, where the player has no rank, no log
    // and dashes in place of a number.
    game.pressImage("image/ui/Arena_change.png");
    EXPECT_THAT(game.requests(), Contains("reqcode@1800&arenaType@2"));
    EXPECT_THAT(game.texts(), IsSupersetOf({"上級模擬戦", "--", "まだ順位がありません"}));
    game.pressName("rewardTab");
    game.press("称号報酬");
    EXPECT_TRUE(game.showsImage("icon/10007"));
    game.press("昇格報酬");
    game.pressName("logTab");
    EXPECT_TRUE(game.shows("対戦記録はありません"));
    game.pressName("help");
    EXPECT_TRUE(game.shows("模擬戦とは"));
    EXPECT_THAT(game.missing(), IsEmpty());
}

TEST_F(Arena, SideTripsAndSortiesKeepTheGrade) {
    blankOut({"mode_shop", "mode_team", "mode_battle"});
    const Record advanced = Record::map({{"arenaType", "ADVANCED"}});
    // Only the first row names its type; the plain braces after it are converted to the same
    // tuple.
    for (const auto& [button, field, value] : {std::tuple{"shopButton", "shopType", "arena"},
                                               {"atkTeamButton", "postTeamType", "6"},
                                               {"defTeamButton", "postTeamType", "10"}}) {
        // The arena is opened again for each button, because the press before has left it for a
        // blank scene.
        game.open("mode_arena", advanced);
        game.pressName(button);
        EXPECT_EQ(NOWVIEDATA().post[field].text(), value);
        // The way back carries the very record that opened the arena, so returning opens the same
        // grade.
        EXPECT_EQ(NOWVIEDATA().post["backPost"], advanced);
    }
    game.open("mode_arena", advanced);
    game.pressName("sortie");
    game.press("出撃");
    EXPECT_EQ(game.scene(), "mode_battle");
    // Compares the whole record, so a further field in the post would fail too.
    EXPECT_EQ(NOWVIEDATA().post, Record::map({{"teamNo", 1}, {"battleType", "ADVANCED_ARENA"}}));
}

TEST_F(Arena, ABattleIsFoughtOrGivenUpAndLeadsBackWithItsPoints) {
    dataSaveSys("battleSpeed", "3");
    // The first round wins a NORMAL battle, the second gives up an ADVANCED one.
    for (const bool givesUp : {false, true}) {
        game.open("mode_arena", Record::map({{"arenaType", givesUp ? "ADVANCED" : "NORMAL"}}));
        game.pressName("sortie");
        game.press("出撃");
        ASSERT_TRUE(game.until([&] { return game.shows("turn 1"); }));
        if (givesUp) {
            game.pressName("pauseButton");
            game.press("はい");
        }
        // The counter lets the text be searched for on every 30th check only; the other checks
        // stop at the first operand.
        ASSERT_TRUE(game.until([&, frame = 0]() mutable { return ++frame % 30 == 0 && game.shows("確認"); }, 400'000));
        EXPECT_THAT(game.requests(), Contains(testing::StartsWith(givesUp ? "reqcode@608&result@lose&arenaType@2"
                                                                          : "reqcode@608&result@win&arenaType@1")));
        game.wait(2000);
        game.press("確認");
        game.settle();
        // Both rounds end at 2/3 in the same game, so each grade counts its own attempts.
        EXPECT_THAT(game.texts(), IsSupersetOf({givesUp ? "上級模擬戦" : "模擬戦", "2/3"}));
        // Giving up still brings points, here 5. For the win only the plus sign is looked for, not
        // an amount.
        EXPECT_TRUE(game.shows(givesUp ? "+5" : "+"));
    }
    EXPECT_THAT(game.missing(), IsEmpty());
}

TEST_F(Arena, SellsAttemptsWhenNoneAreLeft) {
    // Spends the three attempts straight at the server, before the lobby is opened, so that it
    // opens at 0/3.
    for (int i = 0; i < 3; ++i)
        game.server().ask(game.uid(), "reqcode@607&teamNo@1&arenaType@1");
    game.open("mode_arena");
    const double crystals = itemCount(10001);
    // Refuses the first purchase only. The message shows and the count stays at 0/3, then the
    // second try gets through.
    game.refuse(1803, "混雑中");
    game.pressName("sortie");
    game.press("はい");
    EXPECT_THAT(game.texts(), IsSupersetOf({"混雑中", "0/3"}));

    game.pressName("sortie");
    game.press("はい");
    EXPECT_THAT(game.requests(), Contains("reqcode@1803&arenaType@1"));
    EXPECT_TRUE(game.shows("3/3"));
    EXPECT_FALSE(game.showsImage("Arena_reset"));
    // One price of 100 for two tries, so the refused one cost nothing.
    EXPECT_EQ(itemCount(10001), crystals - 100);
}

TEST_F(Arena, LeavesForTheTownWhenThereIsNoLobby) {
    blankOut({"mode_town"});
    game.refuse(1800, "集計中です");
    game.open("mode_arena");
    EXPECT_EQ(game.scene(), "mode_town");
    EXPECT_TRUE(game.shows("集計中です"));

    // One body is no JSON, the other reports success and a new item but holds no lobby. Both must
    // lead to the town, and the item must not open a reward window there.
    for (const char* body : {"nonsense", R"({"code": 0, "new_items": [{"no": 10040, "num": 999}]})"}) {
        game.server().setFault(1800, {.body = body, .times = 1});
        game.open("mode_arena");
        EXPECT_EQ(game.scene(), "mode_town");
    }
    EXPECT_FALSE(game.shows("昇格報酬"));
}

TEST(ArenaFirstVisit, TheGuidePlaysOverThePromotionRewards) {
    Game game{{.account = Account::Veteran, .firstVisits = true}};
    // Takes away the record of promotions before the visit, so that opening the arena hands out
    // the reward, seen below as one more entry in fairys.
    game.server().editAccount(game.uid(), [](Record& account) { account["features"]["arena"][1].erase("promotions"); });
    const int boosters = USER_DATA()["fairys"].size();
    game.open("mode_arena");
    EXPECT_EQ(USER_DATA()["fairys"].size(), boosters + 1);
    game.wait(1500);
    // The guide has four steps and stays due until the last is pressed. The reward window lies
    // beneath it and can be confirmed only afterwards.
    for (int step = 0; step < 4; ++step) {
        EXPECT_TRUE(firstVisitHelpDue("arena"));
        game.press(screen::center);
    }
    EXPECT_FALSE(firstVisitHelpDue("arena"));
    game.press("確認");
    EXPECT_FALSE(game.shows("昇格報酬"));
    EXPECT_THAT(game.missing(), IsEmpty());
}

} // namespace
} // namespace torva::battle
