// Whole earlier real-time fights of random units and skills on one core, from the units' records to the outcome.

#include "tests/old/battle/random_fight.hpp"

#include <benchmark/benchmark.h>

namespace torva::old::battle {
namespace {

void randomFights(benchmark::State& state) {
    std::vector<RandomFight> made;
    for (std::uint64_t seed = 0; seed < 200; ++seed)
        made.emplace_back(seed);
    std::size_t played = 0;
    for (auto _ : state) {
        Outcome outcome = playOut(made[played % made.size()], played);
        ++played;
        benchmark::DoNotOptimize(outcome);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(randomFights)->Unit(benchmark::kMillisecond)->MinTime(3);

} // namespace
} // namespace torva::old::battle
