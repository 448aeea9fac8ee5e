#include "base/strings.hpp"
#include "scenes/common/guide/tutorial.hpp"
#include "tests/playthrough/player.hpp"

#include <set>

namespace torva::playthrough {
namespace {

using testing::IsEmpty;

TEST(Tutorial, IsPlayedThroughFromAnEmptyFolder) {
    Game game{{.account = Account::None}};
    Player player{game};
    ASSERT_TRUE(player.finishTutorial()) << player.lastMoves();
    EXPECT_THAT(game.missing(), IsEmpty());
    ASSERT_TRUE(player.reachHome()) << player.lastMoves();

    for (const char* entry : {"player", "charge", "shopButton", "guildButton", "missionButton", "presentButton",
                              "menuButton", "quest", "craft", "team", "gacha", "town"}) {
        const std::string shown = player.visitFromHome(entry);
        EXPECT_FALSE(shown.empty()) << entry << " shows nothing";
        EXPECT_THAT(game.missing(), IsEmpty()) << entry;
        ASSERT_TRUE(player.reachHome()) << entry << "\n" << player.lastMoves();
    }

    // The other-menu's entries are its texts, below its title.
    const std::vector<std::string> home = game.texts();
    game.pressName("menuButton");
    std::vector<std::string> entries;
    for (const std::string& text : game.texts())
        if (std::ranges::find(home, text) == home.end()) entries.push_back(text);
    ASSERT_GT(entries.size(), 4u);
    for (const std::string& entry : std::vector(entries.begin() + 1, entries.end())) {
        game.pressName("menuButton");
        const auto menu = std::pair(game.texts(), game.images());
        game.press(entry);
        game.wait(1000);
        EXPECT_NE(std::pair(game.texts(), game.images()), menu) << entry << " shows nothing";
        EXPECT_THAT(game.missing(), IsEmpty()) << entry;
        ASSERT_TRUE(player.reachHome()) << entry << "\n" << player.lastMoves();
    }
    EXPECT_THAT(game.server().unknownRequests(), IsEmpty());
}

TEST(Tutorial, IsFinishedAfterARestartAtEachOfItsStates) {
    Game game{{.account = Account::None}};
    Player player{game};
    std::set<int> restartedAt;
    const auto restartAtEachNewState = [&] {
        const int state = tutorialState();
        if (state < 0 || !restartedAt.insert(state).second) return;
        game.restart();
    };
    ASSERT_TRUE(player.finishTutorial(1500, restartAtEachNewState)) << player.lastMoves();
    EXPECT_THAT(restartedAt, testing::IsSupersetOf({0, 10, 20, 30, 40, 50, 60, 70, 90, 100, 110, 120, 130, 140}));
    EXPECT_TRUE(player.reachHome()) << player.lastMoves();
    EXPECT_THAT(game.missing(), IsEmpty());
}

} // namespace
} // namespace torva::playthrough
