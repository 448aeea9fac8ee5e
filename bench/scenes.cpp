// The busiest screens at twice the logical size on the off-screen context, the cost of building each scene, and what
// a long run of scene switches leaves behind.

#include "bench/frames.hpp"
#include "core/game_state.hpp"
#include "platform/files.hpp"
#include "scenes/common/units/unit_panels.hpp"
#include "scenes/common/units/unit_picker.hpp"

namespace torva {
namespace {

using namespace frames;

constexpr int switches = 200;
constexpr double mostPeakMb = 250;

/// The scenes that open without a post, which a tour and the switches go through.
constexpr std::string_view tour[] = {"mode_home",     "mode_quest", "mode_team",  "mode_gacha",
                                     "mode_shop",     "mode_guild", "mode_town",  "mode_farm",
                                     "mode_dispatch", "mode_craft", "mode_arena", "mode_event"};

struct Run : Harness {
    explicit Run(benchmark::State& state, bool sandbox = false)
        : Harness({.account = Account::Veteran, .sandbox = sandbox},
                  [&state](const std::string& problem) { state.SkipWithError(problem.c_str()); }) {}
};

/// The home as a player sees it most days: after the first visit's bonuses, notices and news.
void openQuietHome(Run& run) {
    run.open("mode_home");
    run.open("mode_quest");
    run.open("mode_home");
    for (int window = 0; window < 20; ++window) {
        run.wait(1000);
        if (run.shows("今日は表示しない"))
            run.press(Point{550, 12});
        else if (run.shows("トルヴァへようこそ"))
            run.press(Point{537, 300});
        else if (run.findImage("image/ui/btn_cancel.png").alive())
            run.pressImage("image/ui/btn_cancel.png");
        else
            break;
    }
    run.wait(1000);
}

void homeFrames(benchmark::State& state) {
    Run run(state);
    openQuietHome(run);
    measureFrames(state, run, "home");
}

/// The sample units of the battle sandbox, fighting on their own.
void battleFrames(benchmark::State& state) {
    Run run(state, true);
    run.open("debuglua.mode_battle_debug");
    run.press("バトル開始");
    run.wait(3000);
    if (run.scene() != "mode_battle") return state.SkipWithError("the battle did not start");
    measureFrames(state, run, "battle");
}

/// The door opening on a ten-draw.
void gachaRevealFrames(benchmark::State& state) {
    Run run(state);
    run.open("mode_gacha", Record::map({{"gachaId", 1}}));
    run.pressName("roll10");
    run.tap("はい");
    run.wait(300);
    // The door waits for a tap before it opens.
    run.tap(screen::center);
    measureFrames(state, run, "gacha");
}

/// A thousand pieces of equipment, dragged up by a finger.
void longListFrames(benchmark::State& state) {
    constexpr Point start{316, 270};
    Run run(state);
    const std::vector<Record> samples = USER_DATA()["equips"].values();
    Record equips = Record::map();
    for (int eid = 1; eid <= 1000; ++eid) {
        Record piece = samples[static_cast<std::size_t>(eid) % samples.size()].clone();
        piece.set("eid", eid);
        equips.set(eid, piece);
    }
    USER_DATA().set("equips", equips);
    const auto show = [](const PickerSelection& selection) {
        makeEquipStatus(selection.pane, selection.record, {.defaultInfo = {PanelSection::Status}});
    };
    itemSelectMenu(IconKind::Equip, ListKind::Equip, USER_DATA()["equips"].values(), {.pushFunc = show});
    run.settle();
    measureDraggedFrames(state, run, "list", start, -1);
}

/// The battle sandbox's shipped units, as it would start them.
Record sampleBattle() {
    const auto units = [](std::string_view file) {
        return Record::parse(files::read(file, Folder::Resources).value_or(""));
    };
    const Record stage = Record::map({{"totalWave", 1}, {"wave_info", Record::list({units("debug_team/enemy_data")})}});
    return Record::map({{"battleType", "DEBUG"}, {"team_data", units("debug_team/team_data")}, {"stage_data", stage}});
}

/// Each scene's first visit, which decodes its art, and the slowest of the second visits. A sandbox build, which may
/// start a battle from a post alone.
void sceneBuilds(benchmark::State& state) {
    Run run(state, true);
    Runtime::current().drawOffScreen();
    double slowest = 0;
    double slowestAgain = 0;
    for ([[maybe_unused]] auto turn : state) {
        for (const std::string_view scene : tour) {
            const double ms = buildMs(run, scene);
            state.counters[std::string(scene)] = ms;
            slowest = std::max(slowest, ms);
            if (ms < 0) state.SetLabel(fmt::format("{} never stood", scene));
            run.settle();
        }
        for (const std::string_view scene : tour) {
            slowestAgain = std::max(slowestAgain, buildMs(run, scene));
            run.settle();
        }
    }
    const double battle = buildMs(run, "mode_battle", sampleBattle());
    state.counters["mode_battle"] = battle;
    slowest = std::max(slowest, battle);
    state.counters["slowestMs"] = slowest;
    state.counters["slowestAgainMs"] = slowestAgain;
    if (slowest > mostBuildMs) state.SetLabel("OVER BUDGET");
}

/// Counted on the quest hub, which shows no notice of its own.
void sceneSwitches(benchmark::State& state) {
    Run run(state);
    for (const std::string_view scene : tour) {
        run.open(scene);
        Runtime::current().drawOffScreen();
    }
    run.open("mode_quest");
    run.wait(1000);
    Runtime::current().drawOffScreen();
    const inspection::Counts before = inspection::counts();
    const double rssBefore = statusMb("VmRSS:");
    for ([[maybe_unused]] auto turn : state)
        for (int index = 1; index <= switches; ++index) {
            run.open(tour[static_cast<std::size_t>(index) % std::size(tour)]);
            Runtime::current().drawOffScreen();
            noteSwitch(index);
        }
    run.open("mode_quest");
    run.wait(1000);
    Runtime::current().drawOffScreen();
    reportSwitches(state, before, inspection::counts(), rssBefore);
}

/// Last, so that the peak covers the screens, the battle, the reveal and the list before it.
void peakMemory(benchmark::State& state) {
    for ([[maybe_unused]] auto turn : state) {
        const double peak = statusMb("VmHWM:");
        state.counters["peakMb"] = peak;
        if (peak > mostPeakMb) state.SetLabel("OVER BUDGET");
    }
}

BENCHMARK(homeFrames)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(battleFrames)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(gachaRevealFrames)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(longListFrames)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(sceneBuilds)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(sceneSwitches)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(peakMemory)->Iterations(1);

} // namespace
} // namespace torva
