// A new earlier player who taps at random, from an empty data folder, is led through the whole tutorial by real play:
// no guide is a dead end, and below the last guide's level the game leads on to the main rounds' bosses that bring it.
// RANDOM_SEED=7 plays another seed in place of the test's, RANDOM_TUTORIAL_TAPS a longer or shorter run.

#include "core/scene_manager.hpp"
#include "platform/inspection.hpp"
#include "platform/runtime.hpp"
#include "scenes/common/guide/tutorial.hpp"
#include "tests/playthrough/random_play.hpp"

#include <cstdio>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <set>

namespace torva::playthrough {
namespace {

/// The seeds that CI plays, each a test of its own.
constexpr std::array ciSeeds{4, 5};

/// Each state the first time it was reached, with the action that reached it and the commander's level then, and how
/// often the game started again on the way.
struct StatesReached {
    std::set<int> seen;
    std::vector<std::string> lines;
    int restarts = 0;

    void note(long action) {
        // Between a start of the game and its login the client holds no state.
        const int state = tutorialState();
        if (state < 0 || !seen.insert(state).second) return;
        lines.push_back(fmt::format("{} at action {} (level {})", state, action, USER_DATA()["level"].text()));
    }
};

std::string pressablePoints() {
    std::string points;
    for (const Point point : inspection::pressable())
        points += fmt::format(" {:.0f},{:.0f}", point.x, point.y);
    return points;
}

class EarlierRandomTutorial : public testing::TestWithParam<int> {};

TEST_P(EarlierRandomTutorial, IsFinishedByAPlayerWhoTapsAtRandom) {
    const auto seed = static_cast<std::uint64_t>(fromEnvironment("RANDOM_SEED", GetParam()));
    const long most = fromEnvironment("RANDOM_TUTORIAL_TAPS", 12000);
    Game game{{.account = Account::None, .earlier = true, .seed = seed}};
    // A new player's eye goes to the tutorial's finger now and then; no step is played for it.
    Monkey monkey{game, seed, true};
    StatesReached states;
    std::vector<std::string> recent;
    long done = 0;
    for (; done < most && tutorialState() < tutorialFinished; ++done) {
        recent.push_back(monkey.act());
        if (recent.size() > 20) recent.erase(recent.begin(), recent.end() - 20);
        if (Runtime::current().exitRequested()) ++states.restarts;
        restartIfQuit(game, recent);
        ASSERT_TRUE(gm().inEarlierGeneration() || gm().switching()) << "left for " << game.scene() << " after:\n"
                                                                    << fmt::format("{}", fmt::join(recent, "\n"));
        states.note(done + 1);
    }
    ASSERT_GE(tutorialState(), tutorialFinished)
        << "seed " << seed << ", " << done << " actions, " << states.restarts << " starts again; states reached:\n"
        << fmt::format("{}", fmt::join(states.lines, "\n")) << "\nthe last actions:\n"
        << fmt::format("{}", fmt::join(recent, "\n")) << "\nand the screen, " << game.scene() << ": "
        << fmt::format("{}", fmt::join(game.texts(), " | ")) << "\npressable:" << pressablePoints();
    std::printf("seed %llu: the tutorial is over after %ld actions\n", static_cast<unsigned long long>(seed), done);
    game.settle();
    EXPECT_EQ(game.server().ask(game.uid(), "reqcode@103")["tutorialState"].integer(), tutorialFinished)
        << "kept by the server";
    EXPECT_THAT(game.missing(), testing::IsEmpty());
    EXPECT_THAT(game.server().unknownRequests(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, EarlierRandomTutorial, testing::ValuesIn(ciSeeds),
                         [](const auto& seed) { return fmt::format("seed{}", seed.param); });

} // namespace
} // namespace torva::playthrough
