#include "localserver/old/common/squads.hpp"
#include "localserver/common/partner_dispatch.hpp"
#include "localserver/old/common/dispatch_party.hpp"
#include "localserver/old/common/earlier_account.hpp"
#include "localserver/old/common/earlier_routes.hpp"
#include "localserver/old/common/install.hpp"
#include "localserver/old/growth/growth_state.hpp"
#include "protocol/old/growth.hpp"

#include <algorithm>

/// The earlier squad screen: the squads and their HP, saving a squad, the union sortie and the event heal.
namespace torva::server::old {
namespace {

using Code = protocol::old::growth::Code;

constexpr int firstEventSquad = 5;

/// The HP state as the client reads it: the map, or an empty text when none is kept.
Record hpState(Player& player, int team) {
    const Record hp = earlierSquads(player)["hp"][team];
    return hp.isMap() && !hp.empty() ? hp : Record("");
}

/// The full HP that the unit fights with: its statuses' own, the master's when it has none.
double fullHp(Call& call, Player& player, std::int64_t pid) {
    const Record unit = partners(player)[pid];
    if (const auto own = unitRow(player, unit)["status"]["hp"].asNumber(); own && *own > 0) return *own;
    return std::max(1.0, call.master("roles", shownUnitNo(player, unit))["hp"].number(1));
}

Answer loadSquads(Call& call) {
    Player& player = call.player();
    const Record squads = earlierSquads(player);
    Record hpAll = Record::map();
    for (const Record& team : squads["teams"].values())
        hpAll.set(team["team_id"].text(), hpState(player, team["team_id"].integer()));
    const Record rules = call.data(squadsData);
    return {{"team_hp_all", hpAll},
            {"recovery_cost", rules["recovery_cost"]},
            {"recovery_time", rules["recovery_time"]},
            {"heal_cost", rules["heal_cost"]},
            {"challenge", squads["challenge"].integer()},
            {"team", squads["teams"].clone()}};
}

Answer saveSquad(Call& call) {
    Player& player = call.player();
    const int tid = call.integer("tid");
    // The same request saves the earlier dispatch's parties, numbered after the squads.
    if (tid > teamsBeforeDispatch) return saveDispatchParty(call);
    Record team = earlierSquad(player, tid);
    if (!team.isMap()) return Refusal::badRequest();
    std::vector<std::int64_t> pids;
    for (const std::string& piece : call.texts("team_pid"))
        pids.push_back(Record(piece).integer64(-1));
    if (pids.size() != squadSlots) return Refusal::badRequest();
    int units = 0;
    for (std::size_t slot = 0; slot < pids.size(); ++slot) {
        if (pids[slot] <= 0) continue;
        if (!partners(player)[pids[slot]].isMap()) return Refusal::badRequest();
        if (std::count(pids.begin(), pids.end(), pids[slot]) > 1) return Refusal::badRequest();
        ++units;
    }
    // The first event squad and every squad outside the events keep one unit at least.
    const bool mayEmpty = tid > firstEventSquad && tid < firstEventSquad + 3;
    if (units == 0 && !mayEmpty) return Refusal{"1人以上編成しておく必要があります"};
    // An event run keeps its squads as they set out.
    if (tid >= firstEventSquad && tid < firstEventSquad + 3 && earlierSquads(player)["challenge"].integer() > 0)
        return Refusal{"ステージ途中で編成の変更はできません"};
    fillSquadSlots(player, team, pids);
    return {{"team_info", team.clone()}, {"team_hp", hpState(player, tid)}};
}

Answer unionSortie(Call& call) {
    Player& player = call.player();
    const Record rules = call.data(squadsData);
    Record rest = earlierSquads(player).child("rest");
    std::vector<std::int64_t> units;
    int resting = 0;
    for (const std::string& piece : call.texts("team_pid")) {
        const std::int64_t pid = Record(piece).integer64(-1);
        if (pid <= 0) continue;
        if (!partners(player)[pid].isMap()) return Refusal::badRequest();
        units.push_back(pid);
        if (rest[pid].present() && call.now() - rest[pid].integer64() < rules["recovery_time"].integer64()) ++resting;
    }
    if (units.empty()) return Refusal{"1人以上編成しておく必要があります"};
    Record reply = Record::map();
    if (resting > 0) {
        if (!call.has("recovery")) return Refusal{"休憩中のユニットがいます"};
        if (auto refusal = player.charge(item::gem, rules["recovery_cost"].integer64() * resting)) return *refusal;
        reply.set("new_items", Record::list({player.stack(item::gem)}));
    }
    Record started = Record::map();
    for (const std::int64_t pid : units) {
        rest.set(pid, call.now());
        started.set(std::to_string(pid), call.now());
    }
    reply.set("rest_chara", started);
    return reply;
}

Answer heal(Call& call) {
    Player& player = call.player();
    const int tid = call.integer("team_id");
    const int slot = call.integer("slot");
    const Record team = earlierSquad(player, tid);
    if (!team.isMap() || slot < 1 || slot > squadSlots) return Refusal::badRequest();
    const std::int64_t pid = team["team_pid"][slot].integer64(-1);
    Record hp = earlierSquads(player).child("hp").child(tid);
    if (pid <= 0 || !hp[std::to_string(pid)].isMap()) return Refusal{"回復できるユニットがいません"};
    const double full = fullHp(call, player, pid);
    if (hp[std::to_string(pid)]["hp"].number() >= full) return Refusal{"HPは減っていません"};
    if (auto refusal = player.charge(item::gem, call.data(squadsData)["heal_cost"].integer64())) return *refusal;
    hp.child(std::to_string(pid)).set("hp", full);
    return {{"team_hp", hpState(player, tid)}, {"new_items", Record::list({player.stack(item::gem)})}};
}

/// After an event fight each unit of the squad keeps the hit points it has left, at most its full HP.
void keepEventHp(Player& player, int tid, const std::vector<double>& hpBySlot) {
    if (tid < firstEventSquad || tid >= firstEventSquad + 3) return;
    const Record team = earlierSquad(player, tid);
    if (!team.isMap()) return;
    Record hp = earlierSquads(player).child("hp").child(tid);
    for (int slot = 1; slot <= squadSlots && slot <= static_cast<int>(hpBySlot.size()); ++slot) {
        const std::int64_t pid = team["team_pid"][slot].integer64(-1);
        if (pid <= 0 || !partners(player)[pid].isMap()) continue;
        const double full = fullHp(player.call(), player, pid);
        hp.child(std::to_string(pid)).set("hp", std::clamp(hpBySlot[slot - 1], 0.0, full));
    }
}

/// The squads as the user record gives them: a list of squad records in their numbers' order, each with its HP state
/// `team_hp` (an empty text while none is kept).
Record squadsOfUserRecord(Player& player) {
    Record list = Record::list();
    for (const Record& team : earlierSquads(player)["teams"].valuesByKey()) {
        Record shown = team.clone();
        shown.set("team_hp", hpState(player, team["team_id"].integer()));
        list.push(shown);
    }
    return list;
}

} // namespace

void installSquads(Registry& registry) {
    handleEarlier(registry, {
                                {Code::SquadLoad, loadSquads},
                                {Code::SquadSave, saveSquad},
                                {Code::UnionSortie, unionSortie},
                                {Code::Heal, heal},
                            });
    registry.onEventSquadHp(keepEventHp);
    registry.onUserRecord([](Player& player, Record& reply) {
        if (!player.earlier()) return;
        // The client files its squads from `team_all`, by their `team_id`.
        const Record squads = squadsOfUserRecord(player);
        reply.set("team", squads);
        reply.set("team_all", squads.clone());
        const Record rest = earlierSquads(player)["rest"];
        for (Record unit : reply["partners"].values())
            if (rest[unit["pid"].integer64()].present()) unit.set("union_battle_start", rest[unit["pid"].integer64()]);
    });
}

} // namespace torva::server::old
