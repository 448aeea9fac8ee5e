// The high mark of memory over a new player's play-through: the whole tutorial, then every entry of the menus, with
// a frame drawn after each move, so that every screen's pictures reach the graphics side.

#include "platform/runtime.hpp"
#include "tests/playthrough/play.hpp"

#include <benchmark/benchmark.h>

#include <fstream>

namespace torva::playthrough {
namespace {

constexpr double mostPeakMb = 250;

double statusMb(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field)) return std::stod(line.substr(field.size() + 1)) / 1024;
    return 0;
}

void playThroughMemory(benchmark::State& state) {
    for ([[maybe_unused]] auto turn : state) {
        Game game{{.account = Account::None}};
        Player player{game};
        int moves = 0;
        double mostAnonymousMb = 0;
        double mostFileMb = 0;
        playThrough(game, player, {.afterMove = [&] {
                        ++moves;
                        Runtime::current().drawOffScreen();
                        mostAnonymousMb = std::max(mostAnonymousMb, statusMb("RssAnon:"));
                        mostFileMb = std::max(mostFileMb, statusMb("RssFile:"));
                    }});
        state.counters["mostAnonymousMb"] = mostAnonymousMb;
        state.counters["mostFileMb"] = mostFileMb;
        state.counters["moves"] = moves;
        state.counters["finished"] = player.atUsableHome() && game.server().unknownRequests().empty() ? 1 : 0;
        state.counters["endMb"] = statusMb("VmRSS:");
    }
    const double peak = statusMb("VmHWM:");
    state.counters["peakMb"] = peak;
    if (peak > mostPeakMb) state.SetLabel("OVER BUDGET");
}

BENCHMARK(playThroughMemory)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
} // namespace torva::playthrough
