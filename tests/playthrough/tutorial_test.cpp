#include "scenes/common/guide/tutorial.hpp"
#include "tests/playthrough/play.hpp"

namespace torva::playthrough {
namespace {

using testing::IsEmpty;

TEST(Tutorial, IsPlayedThroughFromAnEmptyFolderAndLeadsToEveryEntryOfTheMenus) {
    Game game{{.account = Account::None}};
    Player player{game};
    playThrough(game, player);
    EXPECT_THAT(disagreements(game), IsEmpty());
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
    player.everyMove(restartAtEachNewState);
    ASSERT_TRUE(player.finishTutorial()) << player.lastMoves();
    player.everyMove({});
    EXPECT_THAT(restartedAt, testing::IsSupersetOf({0, 10, 20, 30, 40, 50, 60, 70, 90, 100, 110, 120, 130, 140}));
    EXPECT_TRUE(player.reachHome()) << player.lastMoves();
    EXPECT_THAT(game.missing(), IsEmpty());
    EXPECT_THAT(disagreements(game), IsEmpty());
}

} // namespace
} // namespace torva::playthrough
