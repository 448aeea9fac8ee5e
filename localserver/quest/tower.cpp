/*
 * Describes the tower's floors, restores its daily attempts and admits battles on them. The page
 * and the admission read the same stage rows and the same counter, so an attempt that a battle
 * spends is missing from the page's `battle_times` afterwards. A floor is known to the client by
 * its position, which the admission turns back into a row.
 */
#include "localserver/quest/services.hpp"

namespace torva::server::quest {
namespace {

Attempts towerAttempts(Player& player) {
    return {player, "tower", 5};
}

/// The request names a floor, not a row; without one it means the lowest that has not been cleared.
Refused admit(Player& player, Sortie& sortie) {
    // Without a positive number the sortie keeps the stage that it came with.
    if (const int floor = player.call().integer("stageNo"); floor > 0)
        sortie.stage = stageAt(stagesOf(player.call(), BattleKind::Tower), floor);
    if (auto refusal = checkLevel(player, "tower_open_level")) return refusal;
    if (auto refusal = enterStage(player, sortie.stage)) return refusal;
    // Spent last, so that a refusal by level or by a closed stage costs none of the five.
    return towerAttempts(player).spend();
}

} // namespace

Record describeTower(Player& player) {
    const Call& call = player.call();
    Record floors = Record::map();
    int highestOpen = 1;
    for (const Record& stage : stagesOf(call, BattleKind::Tower)) {
        const int floor = stage["position"].integer();
        const bool open = isOpen(player, stage);
        // The last open row wins, so the rows must come in ascending order: with floors 1 to 3
        // open and 4 closed this ends at 3. With none open it stays 1.
        if (open) highestOpen = floor;
        floors.set(floor, Record::map({{"stage_no", floor},
                                       {"name", stage["name"]},
                                       {"info", stage["info"]},
                                       {"first_reward", prizeRows(call, stage["drop_first"])},
                                       {"drop", prizeRows(call, stage["drop"])},
                                       {"stage_clear", isCleared(player, stage)},
                                       {"close_flag", !open}}));
    }
    const Record progress = Record::map(
        {{"now_stage", highestOpen}, {"new_stage", highestOpen}, {"battle_times", towerAttempts(player).left()}});
    return Record::map(
        {{"tower_user", progress},
         {"tower_info", Record::map({{"max_stage", floors.size()}, {"continue_cost", Attempts::restoreCost}})},
         {"stage_data", floors},
         {"help_data", true}});
}

void installTower(Registry& registry) {
    registry.handle(Code::Tower, [](Call& call) -> Answer { return describeTower(call.player()); });
    registry.handle(Code::TowerRestore, [](Call& call) { return towerAttempts(call.player()).restore(); });
    registry.hostBattles(BattleKind::Tower, {.admit = admit, .onStart = reportPosition});
}

} // namespace torva::server::quest
