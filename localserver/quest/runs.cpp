/*
 * Carries a player through a stage made of several areas, keeping loot, HP and dishes between
 * battles. The run lives in the player's quest state, and records act as shared handles, so writes
 * to what runOf returns change the stored run. admit starts or continues it and picks the area,
 * fieldTheStanding sends out those with HP left, and settleRun banks an area or, after the last
 * battle, pays out and ends the run. The fighting flag links these steps: admit sets it for a
 * battle of the run's own stage, and other battles leave the run alone.
 */
#include "localserver/quest/services.hpp"

#include <algorithm>

/// A stage with `areas` is won one area at a time, the row's own waves last. Between them the player has a run:
///
///     stage, team_no, cleared, fighting, hp (by character), drops, special_drops, dishes ([number, used] by slot)
namespace torva::server::quest {
namespace {

constexpr int dishSlots = 3;

enum class DishUse { OnLiving = 1, OnHurt = 2, OnFallen = 3 };

Record runOf(Player& player) {
    return player.state("quest")["run"];
}

Record stageOf(Player& player, const Record& run) {
    return player.call().master("battle_stage", run["stage"].integer());
}

Refusal noRun() {
    return {"進行中の作戦はありません"};
}

/// The dishes set for the team, or else the first that the player holds.
Record packDishes(Player& player, int teamNo) {
    std::vector<Record> numbers = player.state("team")["dishes"][teamNo].valuesByKey();
    // Falls back to the master table only when nothing is set. A set whose dishes are all out of
    // stock gives no dishes.
    if (numbers.empty())
        for (const Record& dish : player.call().masterRows("dinner_master"))
            numbers.push_back(dish["no"]);
    Record dishes = Record::list();
    // Skipped dishes leave no gap: if the first one set is not held, the second takes slot 1. The
    // 0 marks the dish as unused.
    for (const Record& no : numbers)
        if (player.count(no.integer()) > 0 && dishes.size() < dishSlots) dishes.push(Record::list({no, 0}));
    return dishes;
}

/// What a run that is given up for this one had gathered comes along.
void beginRun(Player& player, const Sortie& sortie) {
    // Read before the new run replaces it. The new run has no hp, so its members start from the HP
    // of their team records.
    const Record before = runOf(player);
    player.state("quest").set("run", Record::map({{"stage", sortie.stageNo()},
                                                  {"cleared", 0},
                                                  {"drops", before["drops"].orElse(Record::list())},
                                                  {"special_drops", before["special_drops"].orElse(Record::list())},
                                                  {"dishes", packDishes(player, sortie.teamNo)}}));
}

/// An area before the last is a stage of its own, whose win neither clears the real one nor pays its drops.
Record areaStage(const Record& stage, int area) {
    Record row = stage.clone();
    for (const char* field : {"drop", "drop_first", "special_drop", "stage_effect", "result_scenario"})
        row.erase(field);
    // Stage 205, area 2 becomes 20502.
    row.set("no", stage["no"].integer() * 100 + area);
    row.set("kind", "area");
    row.set("waves", stage["areas"][area]["waves"]);
    // Marks the row for settleRun, which takes a win with this field as one area and a win without
    // it as the end of the stage.
    row.set("area", stage["areas"][area]);
    return row;
}

Refused admit(Player& player, Sortie& sortie) {
    Record run = runOf(player);
    // The map's battles name neither a stage nor a team.
    if (player.call().integer("stageNo") == 0 && run.present()) {
        sortie.stage = findStage(player.call(), sortie.kind, run["stage"].integer());
        sortie.teamNo = run["team_no"].integer();
    }
    // Entry was checked and counted at the first area, so later ones skip enterStage and cost no
    // stamina. With nothing cleared yet, the stage is entered anew and the run starts over.
    if (run.present() && run["stage"].is(sortie.stageNo()) && run["cleared"].integer() > 0) {
        sortie.stage.set("stamina", 0);
    } else {
        if (auto refusal = enterStage(player, sortie.stage)) return refusal;
        if (!sortie.stage["areas"].empty()) beginRun(player, sortie);
    }

    // Read again, since beginRun may have put a new run in place of the one held above.
    run = runOf(player);
    if (run.absent()) return std::nullopt;
    run.set("fighting", run["stage"].is(sortie.stageNo()));
    if (!run["fighting"].isSet()) return std::nullopt;
    run.set("team_no", sortie.teamNo);
    // With two areas, cleared 0 gives area 1 and cleared 1 gives area 2; cleared 2 gives 3, past
    // the end, and the stage's own row is fought.
    if (const int area = run["cleared"].integer() + 1; area <= sortie.stage["areas"].size())
        sortie.stage = areaStage(sortie.stage, area);
    return std::nullopt;
}

void applyHp(const Record& run, const Record& members) {
    // Members without a recorded HP keep what they have. A recorded value above the present
    // maximum is cut to it.
    for (const Record& member : members.values())
        if (const auto hp = run["hp"][member["no"].text()].asNumber())
            member["status"].set("hp", std::min(*hp, member["status"]["max_hp"].number()));
}

/// The fallen stay behind, and the result reports the HP of the others in this order.
void fieldTheStanding(Player& player, const Sortie& sortie, Record& reply) {
    reportPosition(player, sortie, reply);
    Record run = runOf(player);
    if (!run["fighting"].isSet()) return;
    Record team = reply["team_data"];
    applyHp(run, team);
    run.set("fielded", Record::list());
    for (const auto& [slot, member] : team.entries()) {
        if (member["status"]["hp"].number() > 0)
            run["fielded"].push(member["no"]);
        else
            team.erase(slot);
    }
}

void gather(Call& call, Record gathered, const Record& drops) {
    // Only noted in the run as number and count; nothing is granted before payOut.
    for (const Goods& goods : drawDrops(call, drops))
        gathered.push(Record::list({goods.no, goods.count}));
}

void clearArea(Call& call, Record run, const Record& area) {
    run.set("cleared", run["cleared"].integer() + 1);
    run.set("fighting", false);
    gather(call, run["drops"], area["drop"]);
    gather(call, run["special_drops"], area["special_drop"]);
    // Lists count from 1, hence the increment before use. With characters 5 and 9 fielded, HP of
    // 300 and -20 stores 300 for 5 and 0 for 9.
    int place = 0;
    for (const int hp : call.integers("hp", "/"))
        run.child("hp").set(run["fielded"][++place].text(), std::max(hp, 0));
}

void payOut(Player& player, const Record& run, Record& reply) {
    // With 10 of an item held, 3 from the special drops and then 2 from the drops would be
    // reported as 13 and 15; the loop at the end sets both to 15.
    for (const auto& [gathered, field] : {std::pair{"special_drops", "get_special_drop"}, {"drops", "get_items"}})
        for (const Record& granted : player.grant(goodsFrom(run[gathered])).values())
            reply.child(field).push(granted);
    // Whichever record of a stack the client files last has to hold its final count.
    for (const char* field : {"get_items", "drop_first", "get_special_drop"})
        for (Record granted : reply[field].values())
            if (granted["num"].present()) granted.set("num", player.count(granted["no"].integer()));
}

/// Whether the battle has ended its stage.
bool settleRun(Player& player, const Sortie& sortie, const BattleOutcome& outcome, Record& reply) {
    const Record run = runOf(player);
    if (!run["fighting"].isSet()) return true;
    if (outcome.won && sortie.stage["area"].present()) {
        clearArea(player.call(), run, sortie.stage["area"]);
        return false;
    }
    // A loss skips the payout but still ends the run, so the gathered drops go with it.
    if (outcome.won) payOut(player, run, reply);
    player.state("quest").erase("run");
    return true;
}

/// Leaving the map takes the loot along; leaving one of the run's battles loses it.
void retreat(Player& player, Record& reply) {
    const Record run = runOf(player);
    const bool fromBattle = player.call().flag("is_battle");
    // Retreating from a battle outside the run leaves the run as it is.
    if (run.absent() || (fromBattle && !run["fighting"].isSet())) return;
    if (!fromBattle) payOut(player, run, reply);
    player.state("quest").erase("run");
}

Record partyOf(Player& player, const Record& run) {
    const Team team = loadTeam(player, TeamType::Quest, run["team_no"].integer());
    const Record members = teamRecords(player, team);
    applyHp(run, members);
    Record rows = Record::list();
    for (const TeamSlot& slot : team)
        rows.push(static_cast<int>(slot.row));
    return Record::map({{"chara", members},
                        {"position", rows},
                        {"gender", player.document()["chara_gender"]},
                        {"use_item", run["dishes"]}});
}

Answer showRun(Call& call) {
    Player& player = call.player();
    Record run = runOf(player);
    if (run.absent()) return noRun();
    const Record stage = stageOf(player, run);
    Record areas = Record::list();
    for (const Record& area : stage["areas"].values())
        areas.push(Record::map({{"name", stage["name"]}, {"scenario_no", area["scenario_no"].orElse("-1")}}));
    areas.push(Record::map({{"name", stage["name"]}}));
    // story_told takes the cleared count right after this comparison, so showing the map again
    // before another area is won finds them equal and the scenario is not played twice.
    const bool storyPending = !(run["story_told"] == run["cleared"]);
    run.set("story_told", run["cleared"]);
    return {{"area", areas},
            {"area_count", run["cleared"]},
            {"team_data", partyOf(player, run)},
            {"drop_items", run["drops"]},
            {"special_drop", run["special_drops"]},
            {"scenario_play", storyPending ? Record(true) : Record()}};
}

Answer useDish(Call& call) {
    Player& player = call.player();
    Record run = runOf(player);
    if (run.absent()) return noRun();
    Record carried = run["dishes"][call.integer("slot")];
    const std::vector<Record> members = partyOf(player, run)["chara"].values();
    const auto member =
        std::ranges::find_if(members, [&](const Record& one) { return one["no"].is(call.integer("charaNo")); });
    // The second value turns 1 on use, so a slot serves once per run.
    if (!carried[2].is(0) || member == members.end()) return Refusal::badRequest();

    const Record dish = call.master("dinner_master", carried[1].integer());
    const int hp = (*member)["status"]["hp"].integer();
    const int maxHp = (*member)["status"]["max_hp"].integer();
    const DishUse use{dish["buff_type"].integer(1)};
    // A buff_type outside the enum suits anyone, and a dish without one counts as OnLiving.
    const bool suits = use == DishUse::OnLiving ? hp > 0
                       : use == DishUse::OnHurt ? hp > 0 && hp < maxHp
                                                : use != DishUse::OnFallen || hp <= 0;
    if (!suits) return Refusal{"使用できません"};
    // The dish is paid for here and not when packed, so the charge can still refuse it.
    if (auto refusal = player.charge(carried[1].integer(), 1)) return *refusal;

    carried.set(2, 1);
    const std::string no = (*member)["no"].text();
    // With 500 of 2000 HP and a heal of 30 the result is 500 + 600 = 1100, capped at 2000. A
    // fallen member raised above 0 is fielded again in the next battle.
    run.child("hp").set(no, std::min(maxHp, hp + maxHp * dish["heal"].integer() / 100));
    return {{"use_chara", Record::map({{no, run["hp"][no]}})}};
}

void reportUnfinishedRun(Player& player, Record& reply) {
    const Record run = runOf(player);
    if (run.absent()) return;
    const Record stage = stageOf(player, run);
    reply.set("stage", Record::map({{"area_count", run["cleared"]},
                                    {"team_no", run["team_no"]},
                                    {"chapter", stage["chapter_no"].orElse(0)},
                                    {"stage", stage["position"]},
                                    {"difficult", stage["difficult"]},
                                    {"daily_type", stage["daily_type"]},
                                    {"event_stage", stage["event_no"].orElse(0)}}));
}

} // namespace

BattleHost stageHost(decltype(BattleHost::onResult) onResult) {
    return {.admit = admit,
            .onStart = fieldTheStanding,
            .onResult =
                [onResult](Player& player, const Sortie& sortie, const BattleOutcome& outcome, Record& reply) {
                    // settleRun comes first in the condition, so the run is settled even when no
                    // onResult was given.
                    if (settleRun(player, sortie, outcome, reply) && onResult) onResult(player, sortie, outcome, reply);
                },
            .onRetreat = retreat};
}

void installRuns(Registry& registry) {
    registry.handle(Code::Run, showRun);
    registry.handle(Code::UseDish, useDish);
    registry.onUserRecord(reportUnfinishedRun);
}

} // namespace torva::server::quest
