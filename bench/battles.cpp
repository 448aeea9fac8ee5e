// Whole battles of randomly composed units on one core, from reading their records to the outcome.

#include "scenes/battle/rules/battle.hpp"
#include "scenes/battle/rules/instant_presenter.hpp"
#include "tests/scenes/battle/rules/random_battle.hpp"

#include <benchmark/benchmark.h>

namespace torva::battle {
namespace {

void randomBattles(benchmark::State& state) {
    std::vector<BattleSetup> setups;
    for (int seed = 0; seed < 1000; ++seed)
        setups.push_back(RandomBattle(seed).setup());
    std::size_t played = 0;
    for (auto _ : state) {
        Random random(played);
        InstantPresenter presenter;
        Battle battle(setups[played++ % setups.size()], random, presenter);
        battle.start();
        benchmark::DoNotOptimize(battle.won());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(randomBattles)->Unit(benchmark::kMicrosecond)->MinTime(3);

} // namespace
} // namespace torva::battle
