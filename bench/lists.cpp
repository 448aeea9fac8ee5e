// A long list of equipment must open quickly, and scroll as cheaply as a short one.

#include "bench/stopwatch.hpp"
#include "core/game_state.hpp"
#include "platform/runtime.hpp"
#include "scenes/common/units/unit_panels.hpp"
#include "scenes/common/units/unit_picker.hpp"
#include "tools/driver/harness.hpp"

#include <benchmark/benchmark.h>

namespace torva {
namespace {

// Two benchmarks drive the equipment picker through the test harness, with a veteran's pieces
// copied up to the wanted count. One times opening 1000 pieces up to the first drawn frame, the
// other compares a dragged frame among 1000 pieces with one among 50. `own` must run before
// `openList`, which reads the pieces back from the user data. Going over a limit only sets a label
// on the result.
constexpr int longList = 1000;
constexpr int shortList = 50;
constexpr double mostOpeningMs = 100;
constexpr double mostCostOverShortList = 1.5;

struct Run : Harness {
    explicit Run(benchmark::State& state)
        : Harness({.account = Account::Veteran},
                  [&state](const std::string& problem) { state.SkipWithError(problem.c_str()); }) {}

    /// Makes the player own that many pieces, copied from those of the account.
    void own(int count) const {
        Record equips = Record::map();
        for (int eid = 1; eid <= count; ++eid) {
            // The index wraps around the samples: with 30 of them, eid 31 copies number 1. There
            // must be at least one sample, and the clone keeps the new eid out of it.
            Record piece = samples[eid % samples.size()].clone();
            piece.set("eid", eid);
            equips.set(eid, piece);
        }
        USER_DATA().set("equips", equips);
    }

    void drawFrame() {
        step();
        Runtime::current().drawOffScreen();
    }

    // Read once the harness is built and before `own` replaces the list, so later calls still copy
    // the account's own pieces.
    std::vector<Record> samples = USER_DATA()["equips"].values();
};

UnitPicker openList() {
    const auto show = [](const PickerSelection& selection) {
        makeEquipStatus(selection.pane, selection.record, {.defaultInfo = {PanelSection::Status}});
    };
    return itemSelectMenu(IconKind::Equip, ListKind::Equip, USER_DATA()["equips"].values(), {.pushFunc = show});
}

/// From the call to the first drawn frame.
void openLongList(benchmark::State& state) {
    Run run(state);
    // A frame drawn beforehand keeps the work of the very first drawing out of the timing.
    run.drawFrame();
    double slowestMs = 0;
    for ([[maybe_unused]] auto turn : state) {
        run.own(longList);
        UnitPicker picker;
        const double ms = millisecondsOf([&] {
            picker = openList();
            run.drawFrame();
        });
        // Manual time is in seconds, and leaves out `own` and the removal.
        state.SetIterationTime(ms / 1000);
        slowestMs = std::max(slowestMs, ms);
        picker.remove();
    }
    state.counters["slowestMs"] = slowestMs;
    if (slowestMs > mostOpeningMs) state.SetLabel("OVER BUDGET");
}

/// The mean cost of a frame while a finger drags the list up.
double scrolledFrameMs(Run& run, int count) {
    constexpr int frames = 50;
    constexpr Point start{316, 270};
    run.own(count);
    const UnitPicker picker = openList();
    // What opening still has to do ends here, outside the measured drag.
    run.settle();
    run.touch(TouchPhase::Began, start);
    const double ms = millisecondsOf([&] {
        for (int frame = 1; frame <= frames; ++frame) {
            run.touch(TouchPhase::Moved, start - Point{0, 4.0 * frame});
            run.drawFrame();
        }
    });
    run.touch(TouchPhase::Cancelled, start);
    picker.remove();
    return ms / frames;
}

void scrollLists(benchmark::State& state) {
    Run run(state);
    // An unmeasured round first, or one-time costs would fall on the long list, which goes first.
    scrolledFrameMs(run, shortList);
    double longMs = 0;
    double shortMs = 0;
    for ([[maybe_unused]] auto turn : state) {
        longMs += scrolledFrameMs(run, longList);
        shortMs += scrolledFrameMs(run, shortList);
    }
    state.counters = {{"longMs", {longMs, benchmark::Counter::kAvgIterations}},
                      {"shortMs", {shortMs, benchmark::Counter::kAvgIterations}},
                      {"ratio", longMs / shortMs}};
    if (longMs > mostCostOverShortList * shortMs) state.SetLabel("OVER BUDGET");
}

BENCHMARK(openLongList)->Iterations(10)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK(scrollLists)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace torva
