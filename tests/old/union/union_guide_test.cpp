#include "tests/old/common/earlier_game.hpp"
#include "tests/support/game.hpp"

namespace torva::old::unions {
namespace {

TEST(UnionGuide, ATapCatcherLeftBehindByTheHubLeadsNowhere) {
    // A line of the hub's first-visit guide waits for a tap over the whole screen; another scene may open before that
    // tap comes, and the next tap belongs to that scene: the guide neither speaks on nor takes it.
    for (const int tapsBefore : {0, 2}) {
        SCOPED_TRACE(tapsBefore);
        Game game{{.account = Account::Veteran, .earlier = true, .firstVisits = true}};
        ASSERT_EQ(game.server().ask(game.uid(), "reqcode@4659&guild_name@輪&icon@0&check@1&comment@&style@2")["code"],
                  Record(0));
        game.open("old.mode_union");
        game.wait(1500);
        for (int tap = 0; tap < tapsBefore; ++tap) {
            game.tap(screen::middle());
            game.wait(500);
        }
        ASSERT_TRUE(game.findName("navi").alive()) << "the hub's guide speaks a line first";
        game.open("old.mode_card");
        game.pressName("footer_home");
        EXPECT_EQ(game.scene(), "old.mode_home") << "the first press on the scene that opened is its own";
        EXPECT_FALSE(game.findName("navi").alive()) << "the hub's guide speaks on";
    }
}

TEST(UnionGuide, TheBackKeyLeadsTheHubsGuideOnAsATapDoes) {
    const auto start = [] {
        auto game =
            std::make_unique<Game>(GameOptions{.account = Account::Veteran, .earlier = true, .firstVisits = true});
        (void)game->server().ask(game->uid(), "reqcode@4659&guild_name@輪&icon@0&check@1&comment@&style@2");
        game->open("old.mode_union");
        game->wait(1500);
        return game;
    };
    EXPECT_TRUE(backKeyLeadsAsATapDoes(start, 4));
}

} // namespace
} // namespace torva::old::unions
