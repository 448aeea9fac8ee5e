#include "platform/inspection.hpp"
#include "tests/old/common/earlier_game.hpp"
#include "tests/support/game.hpp"

#include <algorithm>
#include <ranges>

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

/// From its third line on, the guide's ring lies over the ring of what it points at.
TEST(UnionGuide, EachRingLiesOverTheRingOfWhatItPointsAt) {
    Game game{{.account = Account::Veteran, .earlier = true, .firstVisits = true}};
    ASSERT_EQ(game.server().ask(game.uid(), "reqcode@4659&guild_name@輪&icon@0&check@1&comment@&style@2")["code"],
              Record(0));
    game.open("old.mode_union");
    game.wait(1500);
    constexpr std::string_view ring = "image/ui/union/union_circle.png";
    for (int line = 0; line <= 12; ++line) {
        SCOPED_TRACE(line);
        std::vector<Point> rings;
        for (const inspection::Visible& image : inspection::images())
            if (image.content == ring) rings.push_back(image.bounds.center());
        // The buildings', the board's and the mission's rings, and from the third line the guide's over one of them.
        if (line >= 2) {
            ASSERT_EQ(rings.size(), 6U);
            const Point guide = rings.back();
            EXPECT_TRUE(std::ranges::any_of(
                rings | std::views::take(5),
                [guide](Point own) { return std::abs(own.x - guide.x) < 1 && std::abs(own.y - guide.y) < 1; }))
                << guide.x << "," << guide.y;
        }
        game.tap(screen::middle());
        game.wait(500);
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
