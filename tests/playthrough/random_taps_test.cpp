// Seeded random taps, drags and back keys over a veteran's game. Every so often, and at the end, the player must find
// the way home. RANDOM_TAPS=100000 and RANDOM_SEED=7 choose a longer run and another seed.

#include "tests/playthrough/player.hpp"
#include "tests/playthrough/random_play.hpp"

#include <fmt/format.h>

namespace torva::playthrough {
namespace {

constexpr int checkEvery = 500;

TEST(RandomTaps, NeverLeaveAScreenWithoutAWayHome) {
    const long taps = fromEnvironment("RANDOM_TAPS", 1000);
    const auto seed = static_cast<std::uint64_t>(fromEnvironment("RANDOM_SEED", 1));
    Game game{{.account = Account::Veteran, .seed = seed}};
    game.open("mode_home");
    Player player{game};
    Monkey monkey{game, seed};
    std::vector<std::string> recent;
    for (long done = 1; done <= taps; ++done) {
        recent.push_back(monkey.act());
        if (recent.size() > 20) recent.erase(recent.begin(), recent.end() - 20);
        restartIfQuit(game, recent);
        if (done % checkEvery != 0 && done != taps) continue;
        game.settle();
        restartIfQuit(game, recent);
        ASSERT_TRUE(player.reachHome(60)) << "after " << done << " actions, ending with:\n"
                                          << fmt::format("{}", fmt::join(recent, "\n")) << "\nand then\n"
                                          << player.lastMoves(60);
    }
    EXPECT_THAT(game.server().unknownRequests(), testing::IsEmpty());
}

} // namespace
} // namespace torva::playthrough
