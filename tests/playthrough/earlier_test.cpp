#include "scenes/common/guide/tutorial.hpp"
#include "tests/playthrough/play.hpp"

#include <fmt/format.h>

namespace torva::playthrough {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::IsSupersetOf;

/// The earlier tutorial's states in the order in which a new player meets them, as far as the chain's scenes stand:
/// the name, the home's guide, the first guided battle, the home again and the gacha's first draw.
constexpr std::array earlierChain{0, 1, 3, 4, 5, 6};

/// What the client and the server say of the earlier account's tutorial state and name.
std::vector<std::string> earlierDisagreements(Game& game) {
    std::vector<std::string> found;
    const Record server = game.server().ask(game.uid(), "reqcode@103");
    for (const char* field : {"name", "tutorialState"})
        if (server[field].text() != USER_DATA()[field].text())
            found.push_back(
                fmt::format("{}: {} here, {} on the server", field, USER_DATA()[field].text(), server[field].text()));
    return found;
}

/// A new earlier player, from an empty data folder, by taps alone: the logo, the notice, the title, the name and the
/// tutorial. When `restarts`, the game is killed and started afresh the first time that each state is reached.
void playEarlierTutorial(Game& game, bool restarts) {
    Player player{game, {.tapAtFinger = true}};
    std::set<int> reached;
    player.everyMove([&] {
        // The name's field stands above everything: once the name is taken it must not cover the download's question.
        if (game.shows("のデータをダウンロードします")) {
            EXPECT_FALSE(game.shows("トルヴァ")) << "the name's field";
        }
        const int state = tutorialState();
        if (state < 0 || !reached.insert(state).second || !restarts) return;
        game.restart();
    });
    const auto chainStands = [] { return tutorialState() >= earlierChain.back(); };
    ASSERT_TRUE(player.playUntil(chainStands, 400)) << player.lastMoves(25);
    player.everyMove({});
    EXPECT_THAT(reached, IsSupersetOf(std::vector(earlierChain.begin(), earlierChain.end() - 1)));
    EXPECT_THAT(game.missing(), IsEmpty());
    EXPECT_THAT(game.server().unknownRequests(), IsEmpty());
    game.settle();
    EXPECT_THAT(earlierDisagreements(game), IsEmpty());
}

TEST(EarlierTutorial, IsLedByTapsFromAnEmptyFolderThroughItsScenes) {
    Game game{{.account = Account::None, .earlier = true}};
    playEarlierTutorial(game, false);
    EXPECT_EQ(USER_DATA()["name"].text(), "トルヴァ");
}

TEST(EarlierTutorial, GoesOnAfterARestartAtEachOfItsStates) {
    Game game{{.account = Account::None, .earlier = true}};
    playEarlierTutorial(game, true);
}

} // namespace
} // namespace torva::playthrough
