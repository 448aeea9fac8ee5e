// The guild raid: one boss whose HP the members wear down together.

#include "localserver/guild/attempts.hpp"
#include "localserver/guild/services.hpp"
#include "localserver/player/stages.hpp"

namespace torva::server::guild {
namespace {

Record raidRules(const Call& call) {
    return rules(call)["raid"];
}

// Attempts belong to the player, not the guild, and are counted under the key `raid`.
Attempts attemptsOf(Player& player) {
    return {player, "raid"};
}

/// The stage of the running raid, or else of the last one, or else the first.
Record stageOf(const Guild& guild) {
    Record stage = findStage(guild.call(), BattleKind::GuildRaid, guild["raid"]["stage_no"].integer());
    if (stage.present()) return stage;
    const std::vector<Record> stages = stagesOf(guild.call(), BattleKind::GuildRaid);
    // Without any raid stage the record is empty, so `tendRaid` and `addRaid` test for it before
    // using the stage.
    return stages.empty() ? Record() : stages.front();
}

/// The union's log is kept in the words it is written in, whichever language the member who acts reads.
std::string labelInLog(const Guild& guild, const Record& stage) {
    return guild.call().content().table("battle_stage")[stage["no"].integer()]["raid_label"].text();
}

// A stage for guild level 5 is closed at level 4 and open from level 5 on.
bool isClosed(const Guild& guild, const Record& stage) {
    return guild.card()["level"].integer() < stage["guild_level"].integer();
}

// `day` holds the start of the day on which the latest raid opened. While it equals today's, the
// free opening has been used; from the next day on it differs, and opening is free again.
bool opensForFree(const Guild& guild) {
    return !guild["raid"]["day"].is(static_cast<double>(startOfDay(guild.call().now())));
}

// Starts a raid without testing or charging anything; `openRaid` does that for players, while
// `tendRaid` calls this directly for sample guilds.
void open(const Guild& guild, const Record& stage) {
    Call& call = guild.call();
    // Has to happen before `raid` is replaced, since the new record starts with an empty damage
    // map. The saved one feeds `old_ranking`.
    guild.document().set("old_damage", guild["raid"]["damage"]);
    // `no` is a fresh number for each raid, by which `settle` tells this one from an earlier raid
    // on the same stage. `ends` is a point in time: with `hours` at 3, it lies 10800 seconds from
    // now.
    guild.document().set("raid",
                         Record::map({{"no", call.store().nextNumber("guild_raid")},
                                      {"stage_no", stage["no"]},
                                      {"day", startOfDay(call.now())},
                                      {"ends", call.now() + raidRules(call)["hours"].integer() * secondsPerHour},
                                      {"running", true},
                                      {"hp", stage["raid_hp"]},
                                      {"damage", Record::map()}}));
    guild.log(fmt::format("拠点防衛戦{}が始まりました。", labelInLog(guild, stage)));
}

// Clearing `running` ends the raid before its time, and `tendRaid` will then not report it as
// timed out. Every coin listed in the rules is sent in the stage's full amount: two coins and a
// reward of 50 make 50 of each.
void defeatBoss(const Guild& guild, const Record& stage) {
    guild["raid"].set("running", false);
    guild.log(fmt::format("拠点防衛戦{}のボスを撃破しました！", labelInLog(guild, stage)));
    for (const Record& coin : raidRules(guild.call())["coins"].values())
        guild.sendToMembers({{coin.integer(), stage["raid_reward"].integer()},
                             PresentTitle::worded(guild.call(), "拠点防衛戦の撃破報酬")});
}

// Sorts from the highest damage down. Equal damage keeps its stored order and still gets ranks of
// its own: 500, 300 and 300 are ranked 1, 2 and 3. `field` names the damage in each row, since the
// two rankings use different keys.
Record damageRanking(Call& call, const Record& damageByUid, std::string_view field) {
    std::vector<Record::Entry> entries = damageByUid.entries();
    std::ranges::stable_sort(entries, std::greater{}, [](const Record::Entry& entry) { return entry.second.number(); });
    Record rows = Record::list();
    for (const auto& [uid, damage] : entries)
        rows.push(playerRow(call, Record(uid).integer(), Record::map({{"ranking", rows.size() + 1}, {field, damage}})));
    return rows;
}

Record stageRow(const Guild& guild, const Record& stage) {
    return Record::map({{"stage_no", stage["no"]},
                        {"difficult", stage["raid_label"]},
                        {"stage_rewards", stage["raid_reward"]},
                        {"drop_coin", stage["drop"][1][2]},
                        {"close_flag", isClosed(guild, stage)}});
}

// Shows the HP that is left while a raid runs and full HP otherwise, so a boss already beaten does
// not appear with 0. `max_hp` is the stage's in both cases.
Record stageData(const Guild& guild, const Record& stage) {
    const Record boss = guild.call().master("battle_enemy", stage["waves"][1][1].integer());
    const Record hp = raidRuns(guild) ? guild["raid"]["hp"] : stage["raid_hp"];
    Record data = stageRow(guild, stage);
    data.set("monster_master", Record::map({{"image_no", boss["image_no"]}, {"hp", hp}, {"max_hp", stage["raid_hp"]}}));
    data.set("info", raidRules(guild.call())["info"]);
    data.set("info_pos", raidRules(guild.call())["info_pos"].clone());
    return data;
}

// Points are spent last, so a closed stage or a raid still running costs nothing. `open` must come
// after the test for a free opening, because it stores today as `day`.
Answer openRaid(Call& call, const Guild& guild) {
    const Record stage = findStage(call, BattleKind::GuildRaid, call.integer("difficult"));
    if (stage.absent() || isClosed(guild, stage)) return Refusal::badRequest();
    if (raidRuns(guild)) return Refusal{"すでに開催中です"};
    if (!opensForFree(guild))
        if (auto refusal = guild.spendPoints(raidRules(call)["cost"].integer())) return *refusal;
    open(guild, stage);
    return {};
}

Refused admit(Player& player, Sortie& sortie) {
    catchUp(player.call());
    const auto guild = Guild::of(player);
    // The request names the guild it was made for. A player who has since moved to another one is
    // refused rather than sent into that guild's raid.
    if (!guild || guild->gid() != player.call().integer("gid")) return notInGuild();
    if (!raidRuns(*guild)) return Refusal{"開催中のレイドはありません"};
    sortie.stage = stageOf(*guild);
    // Travels with the sortie so that `settle` can see whether the same raid is still on.
    sortie.stage.set("raid_no", (*guild)["raid"]["no"]);
    // The attempt is taken last: a sortie refused further up uses none.
    return attemptsOf(player).spend();
}

// Relies on `admit` having found the guild, and so takes it without a test. The boss enters with
// the HP that the guild has left it, not with the stage's full HP.
void prepare(Player& player, const Sortie& sortie, Record& reply) {
    const Guild guild = *Guild::of(player);
    Record status = reply["stage_data"]["wave_info"][1][1]["status"];
    status.set("hp", guild["raid"]["hp"]);
    status.set("max_hp", sortie.stage["raid_hp"]);
    applyBuffs(guild, reply["team_data"]);
}

/// A sortie whose raid has ended meanwhile keeps its own reward, and harms no later boss.
void settle(Player& player, const Sortie& sortie, const BattleOutcome& outcome, Record& reply) {
    const auto guild = Guild::of(player);
    // Three cases end here without touching the raid: the player has no guild, no raid runs, or
    // another raid has taken the place of the one that `admit` noted.
    if (!guild || !raidRuns(*guild) || (*guild)["raid"]["no"] != sortie.stage["raid_no"]) return;
    Record raid = (*guild)["raid"];
    // Only the HP that is left can be dealt. With 300 HP left, a sortie of 500 counts as 300: a
    // member's total goes from 1000 to 1300 and the HP to exactly 0, which is what the test for
    // defeat looks for. The ranking thus never credits more than the boss had.
    const std::int64_t dealt = std::min(outcome.damage, raid["hp"].integer64());
    const std::int64_t total = raid["damage"][player.uid()].integer64() + dealt;
    raid.child("damage").set(player.uid(), total);
    raid.set("hp", raid["hp"].integer64() - dealt);
    // This is the member's sum over the whole raid, not the damage of this sortie.
    reply["damage_data"].set("total_damage", total);
    if (raid["hp"].is(0)) defeatBoss(*guild, sortie.stage);
}

} // namespace

bool raidRuns(const Guild& guild) {
    // A raid is over at the very second of `ends`, even while `running` is still set. The flag is
    // cleared later by `tendRaid`, so other code should ask this function and not read the flag.
    return guild["raid"]["running"].isSet() && guild.call().now() < guild["raid"]["ends"].integer64();
}

void tendRaid(const Guild& guild) {
    if (raidRuns(guild)) return;
    // A flag still set at this point means that time ran out, as `defeatBoss` clears it on a
    // victory. Clearing it here keeps the log entry from being written twice.
    if (guild["raid"]["running"].isSet()) {
        guild["raid"].set("running", false);
        guild.log("拠点防衛戦は時間切れで終了しました。");
    }
    // A sample guild goes on with the stage it had last, or the first one, and pays no points for
    // it.
    if (const Record stage = stageOf(guild); guild.isSample() && stage.present()) open(guild, stage);
}

void addRaid(Player& player, const Guild& guild, Record& reply) {
    Call& call = player.call();
    const Record stage = stageOf(guild);
    // With no raid stage to show, the reply keeps what the lobby put in and gets no raid fields.
    if (stage.absent()) return;

    Record record = reply["guild_data"];
    record.set("raid_battle", raidRuns(guild));
    record.set("raid_free_count", opensForFree(guild) ? 1 : 0);
    record.set("cost_master", Record::map({{"cost", raidRules(call)["cost"]}}));
    // Seconds that remain, not a time of day; the field is absent when no raid runs.
    if (raidRuns(guild)) record.set("time_limit", guild["raid"]["ends"].integer64() - call.now());
    reply["guild_user"].set("raid_battle_count", attemptsOf(player).left());
    reply.set("raid_data", Record::map({{"name", stage["name"]}}));
    reply.set("stage_data", stageData(guild, stage));
    // The stages and both rankings, which need a row for each stage and each member who dealt
    // damage, are built only when the request asks for them.
    if (!call.flag("raid_info")) return;

    Record stages = Record::list();
    for (const Record& offered : stagesOf(call, BattleKind::GuildRaid))
        stages.push(stageRow(guild, offered));
    reply.set("stage_list", stages);
    reply.set("now_ranking", damageRanking(call, guild["raid"]["damage"], "total_damage"));
    reply.set("old_ranking", damageRanking(call, guild["old_damage"], "old_total_damage"));
}

void installRaid(Registry& registry) {
    registry.handle(Code::OpenRaid, restricted(Clearance::Officer, openRaid));
    // The three hooks belong to one sortie: `admit` picks the stage and spends the attempt,
    // `prepare` sets the boss's HP, and `settle` books the damage.
    registry.hostBattles(BattleKind::GuildRaid, {.admit = admit, .onStart = prepare, .onResult = settle});
}

} // namespace torva::server::guild
