// The earlier generation's busiest screens on the portrait screen at twice its logical size, the cost of building
// each earlier scene, and what a long run of switches between earlier and live scenes leaves behind.

#include "bench/frames.hpp"
#include "core/first_visit.hpp"
#include "core/game_state.hpp"
#include "localserver/handler.hpp"
#include "localserver/old/common/earlier_account.hpp"
#include "localserver/old/growth/growth_state.hpp"
#include "old/battle/battle_scene.hpp"
#include "old/home/hub/home_scene.hpp"

namespace torva {
namespace {

using namespace frames;

constexpr int pieces = 1000;
constexpr int boardLines = 500;
constexpr int switches = 200;

/// The earlier scenes that open without a post; the battle opens on the account's round.
constexpr std::string_view earlierTour[] = {"old.mode_home",     "old.mode_base",  "old.mode_bag",
                                            "old.mode_card",     "old.mode_equip", "old.mode_skill_levelup",
                                            "old.mode_stage",    "old.mode_gacha", "old.mode_shop",
                                            "old.mode_dispatch", "old.mode_union"};
constexpr std::string_view liveTour[] = {"mode_home", "mode_quest", "mode_gacha",
                                         "mode_shop", "mode_guild", "mode_town"};

/// A bare earlier scene, on which a run stands inside the earlier generation before the one it measures.
class Doorstep : public Scene {};

/// The veteran's own pieces copied until there are that many, each a piece of its own.
Record manyPieces(const Record& own) {
    const std::vector<Record> samples = own.values();
    Record list = Record::list();
    for (int eid = 1; eid <= pieces && !samples.empty(); ++eid) {
        Record piece = samples[static_cast<std::size_t>(eid) % samples.size()].clone();
        piece.set("eid", eid);
        piece.set("pid", 0);
        piece.set("equip_num", 1);
        list.push(piece);
    }
    return list;
}

/// Lines of one to three rows from the members of a union, oldest first; the player wrote every seventh.
Record manyLines(int uid) {
    static constexpr std::string_view messages[] = {
        "おはようございます", "今日の建設は済ませました。ボスは夜に行きます",
        "了解です！\n編成を見直してから参加します",
        "ショップに新しい装備が入っていました。強化素材もあります\nお早めにどうぞ\nでは"};
    static constexpr std::string_view names[] = {"リーダー", "副長", "ミナ", "コウ", "タケル"};
    Record list = Record::list();
    for (int index = 0; index < boardLines; ++index) {
        const bool own = index % 7 == 0;
        list.push(Record::map({{"uid", own ? uid : 100 + index % 5},
                               {"name", own ? "ベテラン" : names[index % 5]},
                               {"message", messages[index % 4]},
                               {"message_time", 1'750'000'000 - (boardLines - index) * 60},
                               {"favorite_partner", 16},
                               {"my_message", own ? 1 : 0}}));
    }
    return list;
}

/// The local server as it stands, but for the warehouse's thousand pieces and the board's five hundred lines.
void largeInventoryAndBoard(server::Registry& registry) {
    registry.handle(4006,
                    [](server::Call& call) -> server::Answer {
                        return {{"equips", manyPieces(server::old::growthEquips(call.player()))}};
                    },
                    {.earlier = true});
    registry.handle(4688,
                    [](server::Call& call) -> server::Answer {
                        if (call.has("difference"))
                            return {{"guild_message_info", Record::list()}, {"batchCheck", false}};
                        return {{"guild_message_info", manyLines(call.uid())}};
                    },
                    {.earlier = true});
}

struct Run : Harness {
    explicit Run(benchmark::State& state)
        : Harness({.account = Account::Veteran, .earlier = true, .sandbox = true, .handlers = largeInventoryAndBoard},
                  [&state](const std::string& problem) { state.SkipWithError(problem.c_str()); }) {
        gm().add<Doorstep>("old.bench_doorstep");
        open("old.bench_doorstep");
        reload();
        markFirstVisitHelpSeen("review");
    }

    /// Closes what a visit puts over a screen: the login bonus's pages, the news, notices and first-visit helps.
    void closeWindows() {
        for (int window = 0; window < 12; ++window) {
            wait(1000);
            if (findName("loginBonusPage").alive() || findName("firstVisitHelp").alive())
                tap(screen::middle());
            else if (findImage("image/ui/btn_cancel.png").alive())
                tapImage("image/ui/btn_cancel.png");
            else if (shows("メンテナンス"))
                tap(Point{160, 30}); // the news window's backdrop
            else
                break;
        }
        settle();
        wait(1000);
    }
};

/// The first chapter's third stage, which fields six monsters, as the account's open round.
void atSixMonsterRound(Run& run) {
    static constexpr int round = 10103;
    run.server().withPlayer(run.uid(), [](server::Player& player) {
        Record progress = server::old::round(player);
        progress.set("cur_normal_round", round);
        progress.set("new_round", std::max(progress["new_round"].integer(round), round));
    });
    USER_DATA().child("round").set("cur_normal_round", round);
}

/// The home as a player sees it most days, once the first visit's login bonus, news and helps are closed.
void earlierHomeFrames(benchmark::State& state) {
    Run run(state);
    run.open("old.mode_home");
    run.closeWindows();
    if (run.scene() != "old.mode_home") return state.SkipWithError("the home did not stand");
    measureFrames(state, run, "old_home");
}

/// Six of the veteran's units against six monsters that neither side can fell, on auto from 3 s in.
void earlierBattleFrames(benchmark::State& state) {
    Run run(state);
    atSixMonsterRound(run);
    run.server().editMaster("monsters", [](Record& rows) {
        for (Record row : rows.values()) {
            row.child("status").set("hp", 1e9);
            row.child("status").set("atk", 1);
        }
    });
    // The first squad full: three units in front and the three that stand behind.
    if (!run.server().ask(run.uid(), "reqcode@4450&tid@1&team_pid@1,2,3,6,7,8&team_leader_pos@1")["code"].is(0))
        return state.SkipWithError("the first squad could not be filled");
    for (Record team : USER_DATA()["team"].values())
        if (team["team_id"].integer() == 1) team.set("team_pid", Record::parse("[1, 2, 3, 6, 7, 8]"));
    run.open("old.mode_battle");
    const auto scene = [] { return dynamic_cast<old::battle::BattleScene*>(gm().nowView()); };
    // Its effects are loaded before the fight is made.
    if (!run.until([&] { return scene() != nullptr && scene()->state().fight != nullptr; }))
        return state.SkipWithError("the battle did not start");
    run.wait(3000);
    const auto standing = [&](old::battle::Side side) {
        int count = 0;
        for (int index = 1; index <= 6; ++index)
            count += scene()->state().fight->slot(side, index) != nullptr;
        return count;
    };
    const int players = standing(old::battle::Side::Player);
    const int enemies = standing(old::battle::Side::Enemy);
    measureFrames(state, run, "old_battle");
    state.counters["players"] = players;
    state.counters["enemies"] = enemies;
    if (std::min({players, enemies, standing(old::battle::Side::Player), standing(old::battle::Side::Enemy)}) < 6)
        state.SetLabel("fewer than six a side");
}

/// The warehouse's equipment tab with a thousand pieces, dragged down and back by a finger.
void earlierWarehouseFrames(benchmark::State& state) {
    constexpr Point start{160, 300};
    Run run(state);
    run.open("old.mode_bag", Record::map({{"tab", "EQUIP"}}));
    run.closeWindows();
    if (USER_DATA()["equips"].size() != pieces) return state.SkipWithError("the warehouse holds no thousand pieces");
    // The equipment tab pressed again: its request, the reply of a thousand pieces and the list built anew, drawn.
    // The first frame ever drawn uploads every texture and readies the drawing, which is no work of the list's.
    Runtime::current().drawOffScreen();
    const NodeId shown = run.findName("cell0").id();
    run.tapName("tab3");
    double listMs = 0;
    for (int frame = 0; frame < 600; ++frame) {
        listMs += millisecondsOf([&] { run.step(); });
        if (const Node first = run.findName("cell0"); first.alive() && first.id() != shown) break;
    }
    listMs += millisecondsOf([] { Runtime::current().drawOffScreen(); });
    const bool rebuilt = run.findName("cell0").alive() && run.findName("cell0").id() != shown;
    run.settle();
    measureDraggedFrames(state, run, "old_bag", start, -1);
    state.counters["tabBuildMs"] = rebuilt ? listMs : -1;
    state.counters["pieces"] = static_cast<double>(USER_DATA()["equips"].size());
}

/// The union's board of five hundred lines, dragged down and back by a finger, in a sample union that the veteran
/// has joined.
void earlierBoardFrames(benchmark::State& state) {
    constexpr Point start{160, 240};
    Run run(state);
    int gid = 0;
    for (const Record& entry : run.server().ask(run.uid(), "reqcode@4653")["guilds"].values())
        if (gid == 0 && !entry["check"].is(1)) gid = entry["gid"].integer();
    if (gid == 0 || !run.server().ask(run.uid(), fmt::format("reqcode@4655&apply_gid@{}", gid))["check"].is(0))
        return state.SkipWithError("no union took the veteran in");
    run.open("old.mode_union");
    run.closeWindows();
    run.pressImage("image/ui/union/board.png");
    if (!run.shows("今日の建設は済ませました。ボスは夜に行きます"))
        return state.SkipWithError("the board did not open");
    measureDraggedFrames(state, run, "old_board", start, 1);
}

/// Each earlier scene's first visit, which decodes its art, then the slowest of the second visits.
void earlierSceneBuilds(benchmark::State& state) {
    Run run(state);
    atSixMonsterRound(run);
    Runtime::current().drawOffScreen();
    double slowest = 0;
    double slowestAgain = 0;
    for ([[maybe_unused]] auto turn : state) {
        for (const std::string_view scene : earlierTour) {
            const double ms = buildMs(run, scene);
            state.counters[std::string(scene.substr(4))] = ms;
            slowest = std::max(slowest, ms);
            if (ms < 0) state.SetLabel(fmt::format("{} never stood", scene));
            run.closeWindows();
        }
        const double battle = buildMs(run, "old.mode_battle");
        state.counters["mode_battle"] = battle;
        slowest = std::max(slowest, battle);
        run.open("old.bench_doorstep");
        for (const std::string_view scene : earlierTour) {
            slowestAgain = std::max(slowestAgain, buildMs(run, scene));
            run.closeWindows();
        }
    }
    state.counters["slowestMs"] = slowest;
    state.counters["slowestAgainMs"] = slowestAgain;
    if (slowest > mostBuildMs) state.SetLabel("OVER BUDGET");
}

/// A live scene, also from inside the earlier generation, where a name without its prefix means the earlier scene.
void openLive(Run& run, std::string_view scene) {
    if (!run.until([] { return !gm().switching(); }) || !gm().setLiveView(scene)) return;
    run.settle();
}

/// Earlier and live scenes in turn, each switch turning the screen; counted on the live quest hub.
void generationSwitches(benchmark::State& state) {
    Run run(state);
    const auto visit = [&](int index) {
        const std::size_t at = static_cast<std::size_t>(index / 2);
        if (index % 2 == 0)
            run.open(earlierTour[at % std::size(earlierTour)]);
        else
            openLive(run, liveTour[at % std::size(liveTour)]);
        Runtime::current().drawOffScreen();
    };
    // The same round first, so that every scene has been seen and the last of each generation is the same.
    for (int index = 0; index < switches; ++index)
        visit(index);
    // The earlier head bar and bottom menu stand from one earlier scene to the next, so the count is taken on a live
    // scene that shows no notice of its own.
    const auto rest = [&] {
        openLive(run, "mode_quest");
        run.wait(1000);
        Runtime::current().drawOffScreen();
    };
    rest();
    const inspection::Counts before = inspection::counts();
    const double rssBefore = statusMb("VmRSS:");
    for ([[maybe_unused]] auto turn : state)
        for (int index = 0; index < switches; ++index) {
            visit(index);
            noteSwitch(index + 1);
        }
    rest();
    reportSwitches(state, before, inspection::counts(), rssBefore);
}

BENCHMARK(earlierHomeFrames)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(earlierBattleFrames)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(earlierWarehouseFrames)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(earlierBoardFrames)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(earlierSceneBuilds)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(generationSwitches)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace torva
