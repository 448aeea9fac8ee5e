#pragma once

// What the screen benchmarks share: the budget of a screen's frames and of a scene's build, a hundred drawn frames
// with the program's own share of each, a scene's build from its request to its first drawn frame, and the process's
// memory.

#include "bench/stopwatch.hpp"
#include "core/loading_indicator.hpp"
#include "core/scene_manager.hpp"
#include "platform/inspection.hpp"
#include "platform/runtime.hpp"
#include "tools/driver/harness.hpp"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <numeric>
#include <string>
#include <vector>

namespace torva::frames {

constexpr int measuredFrames = 100;
constexpr int mostDrawCalls = 40;
constexpr double frameBudgetMs = 1000.0 / 60;
constexpr double mostOwnMs = 2;
constexpr double mostBuildMs = 100;
/// A scene that has stood still builds its view in its next two frames at most.
constexpr int settlingFrames = 3;
constexpr double mostGrowth = 0.05;

/// Megabytes of a line of /proc/self/status: "VmRSS" now, "VmHWM" at the highest.
inline double statusMb(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field)) return std::stod(line.substr(field.size() + 1)) / 1024;
    return 0;
}

/// The processor time of the graphics driver's raster threads so far, which fill the pixels of a frame beside the main
/// thread: the sum over the process's threads that Mesa's software driver names "llvmpipe".
inline double rasterCpuMs() {
    double ns = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        if (!std::getline(comm, name) || !name.starts_with("llvmpipe")) continue;
        std::ifstream schedstat(task.path() / "schedstat");
        double running = 0;
        if (schedstat >> running) ns += running;
    }
    return ns / 1e6;
}

struct Frame {
    double wholeMs = 0;
    double ownMs = 0;
    /// The main thread's processor time over the frame, the driver's share on it included: an upper bound of the own
    /// work that a busy machine hardly moves, as it counts no time spent waiting for a processor.
    double mainCpuMs = 0;
    int drawCalls = 0;
};

inline Frame drawnFrame(Harness& run) {
    const double driverBefore = inspection::graphicsDriverMs();
    const double cpuBefore = threadCpuMs();
    Frame frame;
    frame.wholeMs = millisecondsOf([&] {
        run.step();
        frame.drawCalls = Runtime::current().drawOffScreen().value_or(-1);
    });
    frame.mainCpuMs = threadCpuMs() - cpuBefore;
    frame.ownMs = frame.wholeMs - (inspection::graphicsDriverMs() - driverBefore);
    return frame;
}

/// What 99 of 100 stay within.
inline double percentile99(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() * 99 / 100 - 1];
}

/// The 99th of 100 frames, the program's own share of them, and the most draw calls of any frame. `BENCH_SHOTS`
/// names a folder for the last frame's picture.
inline void measureFrames(benchmark::State& state, Harness& run, std::string_view name, const Action& beforeEach = {}) {
    std::vector<double> wholeMs;
    std::vector<double> ownMs;
    std::vector<double> mainCpuMs;
    int drawCalls = 0;
    const bool eachFrame = std::getenv("BENCH_EACH_FRAME") != nullptr;
    drawnFrame(run);
    for ([[maybe_unused]] auto turn : state)
        for (int index = 0; index < measuredFrames; ++index) {
            if (beforeEach) beforeEach();
            const double startSeconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
            const double rasterBefore = eachFrame ? rasterCpuMs() : 0;
            const Frame frame = drawnFrame(run);
            const double rasterMs = eachFrame ? rasterCpuMs() - rasterBefore : 0;
            wholeMs.push_back(frame.wholeMs);
            ownMs.push_back(frame.ownMs);
            mainCpuMs.push_back(frame.mainCpuMs);
            drawCalls = std::max(drawCalls, frame.drawCalls);
            if (eachFrame)
                std::fprintf(
                    stderr,
                    "%s frame %d at %.6f s: %.2f ms, own %.2f ms, main thread %.2f ms, raster %.2f ms, %d draw "
                    "calls\n",
                    std::string(name).c_str(), index, startSeconds, frame.wholeMs, frame.ownMs, frame.mainCpuMs,
                    rasterMs, frame.drawCalls);
        }
    if (const char* folder = std::getenv("BENCH_SHOTS"))
        Runtime::current().drawOffScreen(std::filesystem::path(folder) / fmt::format("{}.png", name));
    const double meanOwn = std::accumulate(ownMs.begin(), ownMs.end(), 0.0) / static_cast<double>(ownMs.size());
    const double p99 = percentile99(wholeMs);
    state.counters = {
        {"drawCalls", drawCalls},
        {"p99Ms", p99},
        {"slowestMs", std::ranges::max(wholeMs)},
        {"ownMs", meanOwn},
        {"ownP99Ms", percentile99(ownMs)},
        {"mainCpuMs", std::accumulate(mainCpuMs.begin(), mainCpuMs.end(), 0.0) / static_cast<double>(mainCpuMs.size())},
        {"mainCpuP99Ms", percentile99(mainCpuMs)}};
    if (drawCalls > mostDrawCalls || p99 > frameBudgetMs || meanOwn > mostOwnMs) state.SetLabel("OVER BUDGET");
}

/// `measureFrames` while a finger that went down at `start` drags down and back by up to 150 units, so that the list
/// never rests against an end; `sign` -1 drags it up first.
inline void measureDraggedFrames(benchmark::State& state, Harness& run, std::string_view name, Point start,
                                 double sign) {
    run.touch(TouchPhase::Began, start);
    int frame = 0;
    measureFrames(state, run, name, [&] {
        ++frame;
        const double offset = 3.0 * (frame % 100 < 50 ? frame % 50 : 50 - frame % 50);
        run.touch(TouchPhase::Moved, start + Point{0, sign * offset});
    });
    run.touch(TouchPhase::Ended, start);
}

/// What a round of switches left: the counts of objects, tweens and timers before and after, and the growth of
/// resident memory, "OVER BUDGET" when a count differs or memory grew by 5% or more.
/// With BENCH_EACH_SWITCH set, prints the resident memory after a switch and what the allocator holds of it, so that
/// memory in use can be told apart from free memory that the allocator keeps.
inline void noteSwitch(int index) {
    if (std::getenv("BENCH_EACH_SWITCH") == nullptr) return;
    constexpr double mb = 1 << 20;
    const struct mallinfo2 heap = mallinfo2();
    std::fprintf(stderr,
                 "switch %d: resident %.1f MB (anonymous %.1f, from files %.1f); heap %.1f MB, %.1f in use and %.1f "
                 "free; blocks mapped each of its own %.1f MB\n",
                 index, statusMb("VmRSS:"), statusMb("RssAnon:"), statusMb("RssFile:"),
                 static_cast<double>(heap.arena) / mb, static_cast<double>(heap.uordblks) / mb,
                 static_cast<double>(heap.fordblks) / mb, static_cast<double>(heap.hblkhd) / mb);
}

inline void reportSwitches(benchmark::State& state, const inspection::Counts& before, const inspection::Counts& after,
                           double rssBeforeMb) {
    const double growth = statusMb("VmRSS:") / rssBeforeMb - 1;
    state.counters = {{"nodes", after.nodes},          {"nodesBefore", before.nodes},  {"tweens", after.tweens},
                      {"tweensBefore", before.tweens}, {"timers", after.timers},       {"timersBefore", before.timers},
                      {"rssBeforeMb", rssBeforeMb},    {"growthPercent", 100 * growth}};
    if (!(after == before) || growth > mostGrowth) state.SetLabel("OVER BUDGET");
}

/// From the request until the scene stands with nothing loading, a few frames more for what it builds in its first
/// frames, and its first frame drawn: every frame's work, the local server's included, but not the drawing of the fade.
/// -1 when it never stood.
inline double buildMs(Harness& run, std::string_view scene, const Record& post = {}) {
    if (!run.until([] { return !gm().switching(); }) || !gm().setView(scene, post)) return -1;
    const bool eachFrame = std::getenv("BENCH_EACH_FRAME") != nullptr;
    const auto timed = [&](int frame, const auto& work) {
        const double startSeconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
        const double cpuBefore = threadCpuMs();
        const double driverBefore = inspection::graphicsDriverMs();
        const double rasterBefore = eachFrame ? rasterCpuMs() : 0;
        const double ms = millisecondsOf(work);
        if (eachFrame)
            std::fprintf(stderr,
                         "%s build frame %d at %.6f s: %.2f ms, main thread %.2f ms, driver %.2f ms, raster %.2f ms\n",
                         std::string(scene).c_str(), frame, startSeconds, ms, threadCpuMs() - cpuBefore,
                         inspection::graphicsDriverMs() - driverBefore, rasterCpuMs() - rasterBefore);
        return ms;
    };
    double ms = 0;
    for (int frame = 0; frame < 600; ++frame) {
        ms += timed(frame, [&] { run.step(); });
        if (!gm().switching() && !loading::running() && gm().nowViewName() == scene) {
            for (int settling = 1; settling <= settlingFrames; ++settling)
                ms += timed(frame + settling, [&] { run.step(); });
            return ms + timed(-1, [] { Runtime::current().drawOffScreen(); });
        }
    }
    return -1;
}

} // namespace torva::frames
