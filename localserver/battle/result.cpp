/*
 * Ends, continues or abandons the battle that the player's state holds as the running sortie. A
 * result is checked against that sortie, which is ended before the outcome is settled as raid
 * damage or as a win. The kind's host can then amend the reply, and the changed stacks are added
 * last.
 */
#include "base/numbers.hpp"
#include "localserver/battle/sortie.hpp"
#include "localserver/player/stages.hpp"

namespace torva::server::battle {
namespace {

// Keeps a reported figure well inside 64 bits: the running total could take over nine million such
// reports before overflowing.
constexpr double mostDamage = 1e12;

Refusal noSuchBattle() {
    return {"バトルの情報が見つかりません"};
}

/// A raid pays for taking part, and adds the damage to the player's total on that stage.
Record settleRaid(Player& player, const Sortie& sortie, const BattleOutcome& outcome) {
    Record totals = player.state("battle").child("raid_damage");
    // Written before the reply is built, which reads the new total back: 3000 so far and 500 now
    // gives a `total_damage` of 3500.
    totals.set(sortie.stageNo(), totals[sortie.stageNo()].integer64() + outcome.damage);
    player.announce({EventKind::RaidFought, static_cast<int>(rulesOf(sortie.kind).teamType)});
    return Record::map(
        {{"get_items", player.grant(drawDrops(player.call(), sortie.stage["drop"]))},
         {"damage_data", Record::map({{"now_damage", outcome.damage}, {"total_damage", totals[sortie.stageNo()]}})}});
}

Record settleWin(Player& player, const Sortie& sortie, const BattleOutcome& outcome) {
    // The quest team fits here because the kinds with other team types are raids, which report
    // damage instead of a win.
    Record reply = grantVictory(player, sortie.stage, loadTeam(player, TeamType::Quest, sortie.teamNo));
    if (outcome.firstClear) reply.set("scenario", sortie.stage["result_scenario"]);
    return reply;
}

BattleOutcome reportedOutcome(Call& call, const Sortie& sortie) {
    if (rulesOf(sortie.kind).reportsDamage)
        return {.damage = floorToInt64(std::clamp(call.number("damage"), 0.0, mostDamage))};
    const bool won = call.text("result") == "win";
    // The clear count is read before `settleWin` runs, so it is the count from before this battle.
    return {.won = won, .firstClear = won && timesCleared(call.player(), sortie.stageNo()) == 0};
}

} // namespace

Answer finishBattle(Call& call, BattleKind kind) {
    Player& player = call.player();
    const std::optional<Sortie> sortie = runningSortie(player);
    // A request without a stage number passes, as the stored one stands in for it. A mismatch
    // leaves the sortie running.
    if (!sortie || sortie->kind != kind || call.integer("stageNo", sortie->stageNo()) != sortie->stageNo())
        return noSuchBattle();
    // Ended first, so a second report finds no battle; the local copy serves the rest.
    endSortie(player);

    const BattleOutcome outcome = reportedOutcome(call, *sortie);
    Record reply = Record::map();
    if (rulesOf(kind).reportsDamage) reply = settleRaid(player, *sortie, outcome);
    if (outcome.won) reply = settleWin(player, *sortie, outcome);
    reply.set("stage_no", sortie->stageNo());
    reply.set("chara_no", sortie->stage["chara_no"]);
    if (const BattleHost host = hostOf(call, kind); host.onResult) host.onResult(player, *sortie, outcome, reply);
    // Taken after the settlement and the host's hook, so that stacks changed by either are
    // included.
    reply.set("new_items", player.changedStacks());
    // A character's stage has no result window, at whose closing the client would file the grown members.
    if (kind == BattleKind::Chara)
        for (const Record& member : reply["level_up_chara"].values())
            reply.child("new_items").push(member);
    return reply;
}

// The sortie stays running after a paid continue, so its result can still be reported.
Answer continueBattle(Call& call) {
    Player& player = call.player();
    const std::optional<Sortie> sortie = runningSortie(player);
    // A sandbox battle has no sortie, and its continue is free.
    if (!sortie) return {};
    if (!rulesOf(sortie->kind).offersContinue) return noSuchBattle();
    if (auto refusal = player.charge(item::freeCrystal, sortie->stage["continue_cost"].integer())) return *refusal;
    return {{"new_items", player.changedStacks()}};
}

Answer retreat(Call& call) {
    endSortie(call.player());
    Record reply = Record::map({{"get_items", Record::list()}});
    // The request names no kind, so every host with a retreat hook is told and may add to the
    // reply.
    for (const auto& [kind, host] : call.hooks().battleHosts)
        if (host.onRetreat) host.onRetreat(call.player(), reply);
    return reply;
}

} // namespace torva::server::battle
