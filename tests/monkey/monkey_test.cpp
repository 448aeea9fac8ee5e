#include "base/strings.hpp"
#include "core/game_state.hpp"
#include "core/scene_manager.hpp"
#include "platform/inspection.hpp"
#include "scenes/common/guide/tutorial.hpp"
#include "tests/monkey/monkey.hpp"

#include <charconv>
#include <fmt/format.h>

namespace torva::monkey {
namespace {

using testing::IsEmpty;

int number(const char* name, int fallback) {
    const std::string text = setting(name, "");
    int value = fallback;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

/// The accounts are shared out among this many tests, which run side by side: a plain run's three, one each.
constexpr std::size_t shares = 3;

/// TORVA_MONKEY_ACCOUNT: "veteran", "new" (a first run from the logo) or a tutorial state, several with commas. A
/// share takes every third of them, from its own on.
std::vector<Player> players(std::size_t share) {
    std::vector<Player> chosen;
    const std::vector<std::string> words = explode(",", setting("TORVA_MONKEY_ACCOUNT", "veteran,new,60"));
    for (std::size_t i = share; i < words.size(); i += shares) {
        const auto player = Player::parse(words[i]);
        if (player)
            chosen.push_back(*player);
        else
            ADD_FAILURE() << "TORVA_MONKEY_ACCOUNT names no account: " << words[i];
    }
    return chosen;
}

/// What the screen shows, for a run that has stopped somewhere.
std::string screenOf(Game& game) {
    return fmt::format("tutorial state {} in {}: {}", tutorialState(), game.scene(), join(game.texts(), " | "));
}

class MonkeyShare : public testing::TestWithParam<std::size_t> {};

// A player inside the tutorial, tapping at random, is led to its end: no window of it is a dead end.
TEST_P(MonkeyShare, LeavesAWayOutUnderRandomPlay) {
    const int taps = number("TORVA_MONKEY_TAPS", 300);
    const int tutorialTaps = number("TORVA_MONKEY_TUTORIAL_TAPS", 4000);
    const int firstSeed = number("TORVA_MONKEY_SEED", 1);
    const int seeds = number("TORVA_MONKEY_SEEDS", 1);
    for (const Player& player : players(GetParam())) {
        for (int seed = firstSeed; seed < firstSeed + seeds; ++seed) {
            const std::string run = fmt::format("{}, seed {}", player.name(), seed);
            Game game{{.account = player.account == Account::None ? Account::None : player.account,
                       .tutorialState = player.tutorialState,
                       .seed = std::uint64_t(seed)}};
            ASSERT_TRUE(game.running()) << run;
            Monkey monkey{game, player, std::uint64_t(seed)};
            if (player.tutorialState < tutorialFinished) {
                const Findings led = monkey.playTutorial(tutorialTaps);
                EXPECT_TRUE(led.tutorialTaps || !led.faults.empty())
                    << run << ": the tutorial is not over after " << led.taps << " taps, at " << screenOf(game)
                    << "\nstates reached (state, taps):" << testing::PrintToString(led.tutorialStates) << "\n"
                    << monkey.lastMoves(setting("TORVA_MONKEY_LOG", "").empty() ? 25 : 400);
                if (led.tutorialTaps) fmt::print("{}: the tutorial is over after {} taps\n", run, *led.tutorialTaps);
            }
            const Findings found = monkey.play(taps);
            EXPECT_THAT(found.faults, IsEmpty())
                << run << "\n"
                << monkey.lastMoves(setting("TORVA_MONKEY_LOG", "").empty() ? 25 : 400);
            EXPECT_THAT(game.server().unknownRequests(), IsEmpty()) << run;
            fmt::print("{}: {} taps, {} quits, {} switches with a reply on its way\n", run, found.taps, found.quits,
                       found.lateSwitches);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Accounts, MonkeyShare, testing::Range<std::size_t>(0, shares),
                         [](const auto& share) { return fmt::format("share{}", share.param + 1); });

// Whenever a frame has sent a request, the player is taken to another scene before the reply: no crash, a way out, and
// the user record is still the server's.
TEST(Monkey, OutlivesARepliesSceneAndStillFilesIt) {
    const int seed = number("TORVA_MONKEY_SEED", 1);
    Game game{{.account = Account::Veteran, .seed = std::uint64_t(seed)}};
    Monkey monkey{game, {}, std::uint64_t(seed), 1.0};
    const Findings found = monkey.play(number("TORVA_MONKEY_TAPS", 300) / 2);
    EXPECT_THAT(found.faults, IsEmpty()) << monkey.lastMoves(setting("TORVA_MONKEY_LOG", "").empty() ? 25 : 400);
    EXPECT_GT(found.lateSwitches, 0);
    fmt::print("{} taps, {} switches with a reply on its way\n", found.taps, found.lateSwitches);
}

} // namespace
} // namespace torva::monkey
