// A new player who wanders first, tapping at random among what can be pressed, and only then follows the tutorial's
// finger, finishes the tutorial from wherever the wandering left it: where a lesson waits in another scene, the screen
// that the player stands on points the way back. RANDOM_SEED=7 plays another seed in place of the test's,
// WANDERING_TAPS a longer or shorter wander and FOLLOWING_TAPS another cap on the taps after it; WANDERING_TRACE=1
// prints every tap.

#include "scenes/common/guide/tutorial.hpp"
#include "tests/playthrough/player.hpp"
#include "tests/playthrough/wanderer.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <variant>

namespace torva::playthrough {
namespace {

/// The seeds that CI plays, each a test of its own. Their wandering leaves them in the town, at the equipment's lesson
/// and at the team's: once 1,010 and 1,304 taps at the finger from the end of the tutorial, when only the shop pointed
/// the way back.
constexpr std::array ciSeeds{23, 44};
/// Fewer wandering taps than the earlier game's, since taps at random finish the whole tutorial within some 1,200; of
/// 64 seeds, none needed more than 300 taps at the finger after them.
constexpr WanderingTaps taps{.wandering = 600, .following = 500};

class WanderingTutorial : public testing::TestWithParam<int> {};

TEST_P(WanderingTutorial, IsFinishedOnceThePlayerFollowsTheFinger) {
    wanderThenFollow({.account = Account::None}, GetParam(), taps);
}

/// A control by its text, or a place.
using Press = std::variant<std::string_view, Point>;

/// How a player strays while the lesson waits in the team scene: a scene, then presses in it.
struct Stray {
    std::string_view where;
    std::string_view scene;
    std::vector<Press> presses;
};

/// Taps where the finger points, and through the lines of a lesson, until the lesson is over; gives the taps, or
/// nothing when a screen on the way has no finger.
std::optional<int> followTheFinger(Game& game, int state, std::vector<std::string>& seen) {
    for (int taps = 0; taps < 40; ++taps) {
        game.settle();
        if (tutorialState() != state) return taps;
        seen.push_back(fmt::format("{}: {}", game.scene(), fmt::join(game.texts(), " | ")));
        if (const std::optional<Point> tip = fingerTip(game))
            game.tap(*tip);
        else if (game.findName("guide").alive())
            game.tap(screen::middle());
        else
            return std::nullopt;
    }
    return std::nullopt;
}

// A player who strays, while the equipment lesson waits in the team scene, into the town, its dispatch office (a
// mission's squad rows, the unit picker over them, its sort window), the exploration or the quests finds a finger on
// every screen of the way back, and so the lesson, by tapping where it points.
TEST(WanderingTutorial, EveryScreenOfAStrayPointsTheWayBackToTheLesson) {
    const Point firstMission{410, 40};
    const Point firstSlot{82, 64};
    const std::vector<Stray> strays{
        {"the town", "mode_town", {}},
        {"the dispatch office", "mode_town", {"派遣"}},
        {"a mission's squad rows", "mode_town", {"派遣", firstMission}},
        {"the unit picker", "mode_town", {"派遣", firstMission, firstSlot}},
        {"the unit picker's sort window", "mode_town", {"派遣", firstMission, firstSlot, "戦闘力"}},
        {"the exploration", "mode_search", {}},
        {"an area of the exploration", "mode_search", {"風鳴りの草原"}},
        {"the quests", "mode_quest", {}},
    };
    for (const Stray& stray : strays) {
        Game game{{.tutorialState = static_cast<int>(TutorialStep::Equip)}};
        game.open(stray.scene);
        for (const Press& press : stray.presses)
            std::visit([&](const auto& target) { game.press(target); }, press);
        std::vector<std::string> seen;
        const std::optional<int> taps = followTheFinger(game, static_cast<int>(TutorialStep::Equip), seen);
        EXPECT_TRUE(taps) << "from " << stray.where << ", no finger on the way back:\n"
                          << fmt::format("{}", fmt::join(seen, "\n"));
        EXPECT_EQ(tutorialState(), static_cast<int>(TutorialStep::SecondBattle)) << "from " << stray.where;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, WanderingTutorial, testing::ValuesIn(ciSeeds),
                         [](const auto& seed) { return fmt::format("seed{}", seed.param); });

} // namespace
} // namespace torva::playthrough
