// A new earlier player who wanders first, tapping at random among what can be pressed, and only then follows the
// tutorial's finger, finishes the tutorial from wherever the wandering left it: each lesson leads on from what the
// player did before it. RANDOM_SEED=7 plays another seed in place of the test's, WANDERING_TAPS a longer or shorter
// wander and FOLLOWING_TAPS another cap on the taps after it; WANDERING_TRACE=1 prints every tap with the state after
// it.

#include "tests/playthrough/wanderer.hpp"

#include <fmt/format.h>

namespace torva::playthrough {
namespace {

/// The seeds that CI plays, each a test of its own. Between them the players meet each lesson that a wandering once
/// stranded them in: seed 4 chooses at the squads' lesson a slot that no unit can go into, seed 8 opens the unit's
/// profile over the lit 強化 button, and seed 10 comes to the remodel's lesson with the first cell remodelled.
constexpr std::array ciSeeds{4, 8, 10};

class EarlierWanderingTutorial : public testing::TestWithParam<int> {};

TEST_P(EarlierWanderingTutorial, IsFinishedOnceThePlayerFollowsTheFinger) {
    wanderThenFollow({.account = Account::None, .earlier = true}, GetParam(), {.wandering = 2500, .following = 1500});
}

INSTANTIATE_TEST_SUITE_P(Seeds, EarlierWanderingTutorial, testing::ValuesIn(ciSeeds),
                         [](const auto& seed) { return fmt::format("seed{}", seed.param); });

} // namespace
} // namespace torva::playthrough
