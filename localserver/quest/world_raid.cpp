/*
 * Adds up the damage that each player deals in a week and ranks the players by it together with
 * the rivals of the rules file. The start of a raid, as raidStart computes it, is the key under
 * which damage is stored, ranked and marked as paid. No ranking is stored: it is worked out anew
 * from the damage books whenever a page, a profile or a reward needs it. Rewards of ended raids
 * are paid when the player opens the raid page.
 */
#include "localserver/quest/services.hpp"

#include <algorithm>
#include <fmt/format.h>

/// One raid a week, from Monday to Sunday. Each is known by the moment at which it begins.
namespace torva::server::quest {
namespace {

constexpr int previousRaidType = 2;

// Goes back to Monday, then on by whole weeks. On a Wednesday, weekday 3, (3 + 6) % 7 is 2, so
// daysOn is -2, or 5 with weeksLater 1. A Sunday gives 6 and so stays in the week that began six
// days before.
Timestamp raidStart(Timestamp time, int weeksLater = 0) {
    const int daysOn = 7 * weeksLater - (toLocalTime(time).weekday + 6) % 7;
    // By way of noon, which a change of the clocks cannot move into another day.
    return startOfDay(startOfDay(time) + daysOn * secondsPerDay + 12 * secondsPerHour);
}

Attempts sorties(Player& player) {
    return {player, "world_raid", 4};
}

Record rules(const Call& call) {
    return call.data("quest/world_raid.json");
}

/// By the raid's start, as text.
Record damageBook(Player& player) {
    return player.state("quest").child("raid_damage");
}

// Reads without changing the player, so that the ranking can go through everyone's books. The
// first battle of a week relies on a missing entry counting as 0.
std::int64_t damageIn(const Player& player, Timestamp raid) {
    return player.keptState("quest")["raid_damage"][std::to_string(raid)].integer64();
}

/// `ranking` and `my_ranking`, among the players and the standing rivals.
Record rankingOf(Player& asker, Timestamp raid) {
    Call& call = asker.call();
    // The field also decides which of a rival's own figures is compared, the one for the running
    // week or the one for an ended week.
    const char* field = raid == raidStart(call.now()) ? "total_damage" : "old_damage";
    std::vector<Record> rows = rules(call)["rivals"].values();
    for (Player* player : call.allPlayers())
        if (const std::int64_t damage = damageIn(*player, raid); damage > 0)
            rows.push_back(Record::map({{"user_data", playerCard(*player)}, {field, damage}}));
    // Rivals were put in first and the sort is stable, so a rival stands ahead of a player with
    // equal damage: rivals at 900 and 500 leave a player with 500 in third place.
    std::ranges::stable_sort(rows, std::greater(), [field](const Record& row) { return row[field].number(); });

    // Stays 0 for a player without damage in that raid, who has no row.
    int ownRank = 0;
    for (int rank = 1; Record & row : rows) {
        if (row["user_data"]["uid"].is(asker.uid())) ownRank = rank;
        row.set("rank", rank++);
    }
    return Record::map({{"ranking", Record::list(rows)}, {"my_ranking", ownRank}});
}

/// Sends the coins of every raid that has ended since the player last looked.
void payRankRewards(Player& player) {
    Record paid = player.state("quest").child("raid_paid");
    for (const auto& [key, damage] : damageBook(player).entries()) {
        const Timestamp raid = Record(key).integer64();
        // The running raid waits, because its ranks can still change.
        if (raid >= raidStart(player.call().now()) || paid[key].isSet() || damage.number() <= 0) continue;
        // Marked even if no reward below fits the rank, so that the raid is not ranked again at
        // every visit.
        paid.set(key, true);
        const int rank = rankingOf(player, raid)["my_ranking"].integer();
        for (const Record& reward : rules(player.call())["ranking_reward"].values()) {
            // `ranking` is the last place that a row covers, and a row with `end_ranking` takes
            // whatever rank reaches it. With rows for 1, for 10 and an open one, rank 7 takes the
            // second and rank 50 the third. The rows must therefore ascend, with the open one at
            // the end.
            if (rank > reward["ranking"].integer() && reward["end_ranking"].absent()) continue;
            sendPresent(player, {{item::raidCoin, reward["world_raid_coin"].integer()},
                                 PresentTitle::worded(player.call(), "大型撃退戦 {}位の報酬", {std::to_string(rank)})});
            break;
        }
    }
}

Record describeRaid(const Call& call, const Record& stage) {
    const Record boss = call.master("battle_enemy", stage["waves"][1][1].integer());
    // The raid is shown as ending one second before the next one starts.
    return Record::map({{"name", stage["name"]},
                        {"info", stage["info"]},
                        {"start_time", formatTime(raidStart(call.now()))},
                        {"end_time", formatTime(raidStart(call.now(), 1) - 1)},
                        {"map_bg", stage["map_bg"]},
                        {"boss_data", Record::map({{"image_no", boss["image_no"]}})},
                        {"info_pos", stage["info_pos"]},
                        {"drop", stage["drop"]}});
}

Answer showWorldRaid(Call& call) {
    Player& player = call.player();
    const std::vector<Record> stages = stagesOf(call, BattleKind::WorldRaid);
    if (stages.empty()) return closedStage();
    payRankRewards(player);
    Record reply = rankingOf(player, raidStart(call.now()));
    reply.set("world_raid", describeRaid(call, stages.front()));
    reply.set("world_raid_user", Record::map({{"battle_count", sorties(player).left()},
                                              {"total_damage", damageIn(player, raidStart(call.now()))},
                                              {"old_damage", damageIn(player, raidStart(call.now(), -1))}}));
    reply.set("raid_coin_no", item::raidCoin);
    reply.set("ranking_reward", rules(call)["ranking_reward"]);
    return reply;
}

Answer showRanking(Call& call) {
    // A type other than 2 gets the running raid.
    return rankingOf(call.player(), raidStart(call.now(), call.integer("type") == previousRaidType ? -1 : 0));
}

Refused admit(Player& player, Sortie&) {
    if (auto refusal = checkLevel(player, "world_open_level")) return refusal;
    return sorties(player).spend();
}

// Damage belongs to the week in which the result arrives: a battle begun late on Sunday and
// finished on Monday counts for the new raid.
void countDamage(Player& player, const Sortie&, const BattleOutcome& outcome, Record& reply) {
    const Timestamp raid = raidStart(player.call().now());
    damageBook(player).set(std::to_string(raid), damageIn(player, raid) + outcome.damage);
    reply.child("damage_data").set("total_damage", damageIn(player, raid));
}

void addProfileRank(Player& player, Record& reply) {
    const Record rank = rankingOf(player, raidStart(player.call().now()))["my_ranking"];
    if (rank.integer() > 0) reply.set("world_ranking", rank);
}

} // namespace

void installWorldRaid(Registry& registry) {
    registry.handle(Code::WorldRaid, showWorldRaid);
    registry.handle(Code::RaidRanking, showRanking);
    registry.hostBattles(BattleKind::WorldRaid, {.admit = admit, .onResult = countDamage});
    registry.onProfile(addProfileRank);
}

} // namespace torva::server::quest
