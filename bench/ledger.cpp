// What the download ledger costs for each file that arrives, in a short list and in a long one.

#include "base/disk.hpp"
#include "bench/stopwatch.hpp"
#include "core/download_ledger.hpp"
#include "core/saved_files.hpp"
#include "platform/runtime.hpp"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace torva {
namespace {

constexpr int shortList = 1'000;
constexpr int longList = 100'000;
constexpr int filesTimed = 500;
constexpr double allowedRatio = 2;

ResourceFile fileOf(int number) {
    return {.path = fmt::format("image/unit/{}.png", number), .id = std::to_string(number), .modified = 5, .group = 2};
}

/// A ledger that has recorded so many files of a list already, as after the first part of a run.
DownloadLedger ledgerWith(int recorded) {
    DownloadLedger::reset();
    Record fetched = Record::map();
    for (int number = 0; number < recorded; ++number)
        fetched.set(std::to_string(number), 5);
    saveRecord("loadfilesCheck2", fetched);
    return {};
}

/// Milliseconds for each of the next files.
double costPerFile(int recorded) {
    DownloadLedger ledger = ledgerWith(recorded);
    const double total = millisecondsOf([&] {
        for (int number = recorded; number < recorded + filesTimed; ++number)
            ledger.markFetched(fileOf(number));
    });
    return total / filesTimed;
}

/// The two lengths take turns, so that whatever else the machine does falls on both.
void ledgerCostPerFile(benchmark::State& state) {
    const disk::ScratchFolder folder;
    const Runtime runtime{{.data = folder.path(), .virtualTime = 0}};
    double shortCost = 0;
    double longCost = 0;
    for (auto _ : state) {
        shortCost += costPerFile(shortList);
        longCost += costPerFile(longList);
    }
    state.counters["ms_per_file_at_1000"] = {shortCost, benchmark::Counter::kAvgIterations};
    state.counters["ms_per_file_at_100000"] = {longCost, benchmark::Counter::kAvgIterations};
    state.counters["ratio"] = longCost / shortCost;
    if (longCost > allowedRatio * shortCost) state.SetLabel("TOO SLOW");
}

BENCHMARK(ledgerCostPerFile)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace
} // namespace torva
