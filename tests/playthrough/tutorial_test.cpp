#include "tests/playthrough/player.hpp"

namespace torva::playthrough {
namespace {

using testing::IsEmpty;

TEST(Tutorial, IsPlayedThroughFromAnEmptyFolder) {
    Game game{{.account = Account::None}};
    Player player{game};
    ASSERT_TRUE(player.finishTutorial()) << player.lastMoves();
    EXPECT_THAT(game.missing(), IsEmpty());
    EXPECT_TRUE(player.reachHome()) << player.lastMoves();
}

} // namespace
} // namespace torva::playthrough
