/*
 * Plays random fights made from seeds, each up to a bound of 36000 ticks, and plays each one twice
 * to see that the same fight and seed give an equal outcome.
 */
#include "tests/old/battle/random_fight.hpp"

#include <cstdlib>
#include <gtest/gtest.h>

namespace torva::old::battle {
namespace {

// A sample by default; TORVA_OLD_FIGHTS=10000 runs them all.
TEST(SeededFightsTest, RandomFightsEndOrStandAtTheBoundAndRepeat) {
    long count = 24;
    if (const char* asked = std::getenv("TORVA_OLD_FIGHTS")) count = std::atol(asked);
    constexpr long bound = 60L * 60 * 10; // ten battle minutes
    int ended = 0;
    for (long seed = 0; seed < count; ++seed) {
        SCOPED_TRACE(seed);
        RandomFight made(static_cast<std::uint64_t>(seed));
        Outcome first = playOut(made, static_cast<std::uint64_t>(seed), bound);
        EXPECT_TRUE(first.phase != Phase::Fighting || first.ticks == bound);
        ended += first.phase != Phase::Fighting;
        EXPECT_EQ(playOut(made, static_cast<std::uint64_t>(seed), bound), first);
    }
    // More than half must end: 13 of the default 24, since a fight may also stand at the bound.
    EXPECT_GT(ended, count / 2);
}

} // namespace
} // namespace torva::old::battle
