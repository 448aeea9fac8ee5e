// The game's packs unpacked one after another, as a new player's first download installs them, and again over the
// files that they replace, as when every pack is listed anew.

#include "base/disk.hpp"
#include "platform/owner.hpp"
#include "platform/runtime.hpp"
#include "platform/zip.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace torva {
namespace {

namespace fs = std::filesystem;

// A folder that cannot be read gives an empty list rather than an exception, and unpack then skips
// the benchmark.
std::vector<std::string> packNames(const fs::path& packs) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(packs, error), end; !error && entry != end; entry.increment(error))
        if (entry->path().extension() == ".zip") names.push_back(entry->path().filename().string());
    // Directory order is unspecified; sorting makes every run unpack in the same order.
    std::ranges::sort(names);
    return names;
}

/// Unpacks every pack into the documents folder; false when one fails.
bool unpackAll(Runtime& runtime, const std::vector<std::string>& packs) {
    // Counts finished packs, failed ones included, so that one failure does not keep the loop
    // below waiting.
    std::size_t ended = 0;
    bool succeeded = true;
    for (const std::string& pack : packs)
        zip::extract(Owner::application(), pack, Folder::Resources, Folder::Documents, [&](zip::Result result) {
            ++ended;
            succeeded = succeeded && result == zip::Result::Unpacked;
        });
    // The steps let the requested packs finish. The limit of 100 keeps a pack that never ends from
    // hanging the benchmark; the result is then false.
    for (int frame = 0; frame < 100 && ended < packs.size(); ++frame)
        runtime.step();
    return ended == packs.size() && succeeded;
}

void unpack(benchmark::State& state, bool overStandingFiles) {
    const fs::path packs = disk::assetsFolder() / "packs";
    const std::vector<std::string> names = packNames(packs);
    if (names.empty()) {
        state.SkipWithError("no packs: build the target assets");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        {
            // A fresh folder and runtime for each iteration, made and torn down while the clock is
            // paused, so only the unpacking is timed.
            const disk::ScratchFolder data;
            Runtime runtime({.resources = packs, .data = data.path(), .virtualTime = 1'600'000'000});
            // This untimed pass puts the files in place for the timed one to replace.
            if (overStandingFiles && !unpackAll(runtime, names)) state.SkipWithError("a pack failed to unpack");
            state.ResumeTiming();
            if (!unpackAll(runtime, names)) state.SkipWithError("a pack failed to unpack");
            state.PauseTiming();
        }
        // The clock runs again before the iteration ends, to match the pause that opens the next.
        state.ResumeTiming();
    }
    state.counters["packs"] = static_cast<double>(names.size());
}

void IntoAnEmptyFolder(benchmark::State& state) {
    unpack(state, false);
}
BENCHMARK(IntoAnEmptyFolder)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

void OverTheFilesTheyReplace(benchmark::State& state) {
    unpack(state, true);
}
BENCHMARK(OverTheFilesTheyReplace)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

} // namespace
} // namespace torva
