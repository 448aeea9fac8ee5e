/*
 * Starts a battle of any kind. It picks the stage, lets the kind's host object, checks the team,
 * charges stamina and only then stores the sortie that the result will be held against. The reply
 * is put together from the stage's waves, the team and the music, after which the host may change
 * it.
 */
#include "localserver/battle/sortie.hpp"
#include "localserver/player/stages.hpp"

namespace torva::server::battle {
namespace {

// A positive number is looked up for any kind. Without one, the kinds that name no stage get the
// first uncleared: with 1 and 2 cleared out of four, that is 3. When all are cleared the last is
// played again, and an empty list gives an absent record, which `startBattle` refuses.
Record requestedStage(Call& call, const KindRules& rules) {
    const int no = call.integer("stageNo");
    if (no > 0 || rules.namesStage) return findStage(call, rules.kind, no);
    const std::vector<Record> stages = stagesOf(call, rules.kind);
    for (const Record& stage : stages)
        if (timesCleared(call.player(), stage["no"].integer()) == 0) return stage;
    return stages.empty() ? Record() : stages.back();
}

Record stageData(const Call& call, const Record& stage) {
    const Record waves = waveRecords(call, stage);
    // Waves and their enemies count from 1, so of three waves this is the first enemy of the
    // third.
    const Record boss = waves[waves.size()][1];
    return Record::map({{"no", stage["no"]},
                        {"totalWave", waves.size()},
                        {"wave_info", waves},
                        {"scenario", stage["scenario"]},
                        {"master", Record::map({{"stage_no", stage["no"]}, {"chara_no", stage["chara_no"]}})},
                        {"monster_no", boss["image_no"]},
                        {"monster_name", boss["name"]},
                        {"effect_pos", boss["effect_pos"]}});
}

/// Unless the stage says otherwise, a wave with a boss has the boss's music.
Record musicOf(const Record& stage, const Record& waves) {
    Record music = Record::map();
    for (const auto& [waveNo, enemies] : waves.entries()) {
        const bool boss =
            std::ranges::any_of(enemies.values(), [](const Record& enemy) { return enemy["boss"].is(1); });
        music.set(waveNo, boss ? "battle_boss" : "battle_normal");
    }
    // The stage's own list replaces the computed one as a whole, not wave by wave.
    return stage["bgm_list"].orElse(music);
}

Record startReply(Player& player, const Sortie& sortie, const Team& team) {
    const Record data = stageData(player.call(), sortie.stage);
    Record reply = Record::map({{"team_data", battleTeam(player, team)},
                                {"stage_data", data},
                                {"stage_no", sortie.stageNo()},
                                {"team_no", sortie.teamNo},
                                {"bgm_list", musicOf(sortie.stage, data["wave_info"])}});
    for (const char* field : {"chapter_no", "difficult", "event_no", "continue_cost", "map_bg", "stage_effect",
                              "turn_limit", "sudden_death_turn", "rare_monster"})
        reply.set(field, sortie.stage[field]);
    if (sortie.kind == BattleKind::GuildRaid) {
        reply.set("raid_no", sortie.stage["raid_no"].orElse(1));
        reply.set("clear_count", sortie.stage["clear_count"].orElse(0));
    }
    // The stamina has been charged by now, so this shows what is left.
    if (sortie.kind == BattleKind::EventRaid) reply.set("get_items", player.stack(item::stamina));
    return reply;
}

} // namespace

Answer startBattle(Call& call, BattleKind kind) {
    Player& player = call.player();
    const KindRules& rules = rulesOf(kind);
    const BattleHost host = hostOf(call, kind);
    Sortie sortie{kind, call.integer("teamNo", 1), requestedStage(call, rules)};
    // The host is asked before the stage is tested, so it gets the sortie even when no stage was
    // found.
    if (host.admit)
        if (auto refusal = host.admit(player, sortie)) return *refusal;
    if (sortie.stage.absent()) return Refusal{"ステージが見つかりません"};

    const Team team = loadTeam(player, rules.teamType, sortie.teamNo);
    if (membersOf(team).empty()) return Refusal{"チームが編成されていません"};
    // The charge is the last check, so a start refused earlier costs no stamina. The sortie is
    // stored after it, so any refusal leaves an earlier sortie in place.
    if (auto refusal = player.charge(item::stamina, sortie.stage["stamina"].integer())) return *refusal;
    beginSortie(player, sortie);

    Record reply = startReply(player, sortie, team);
    if (host.onStart) host.onStart(player, sortie, reply);
    reply.set("new_items", player.changedStacks());
    return reply;
}

} // namespace torva::server::battle
