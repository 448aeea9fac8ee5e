// Guild against guild: a match a day, and a ranking a week.

#include "base/numbers.hpp"
#include "localserver/guild/attempts.hpp"
#include "localserver/guild/services.hpp"
#include "localserver/player/duties.hpp"
#include "localserver/player/stages.hpp"

namespace torva::server::guild {
namespace {

constexpr Timestamp secondsPerWeek = 7 * secondsPerDay;

Record gvgRules(const Call& call) {
    return rules(call)["gvg"];
}

Attempts attemptsOf(Player& player) {
    return {player, "gvg"};
}

/// The `day` that is being fought, whether it is `settled`, and the start of the ranking's `week`.
Record season(const Call& call) {
    return call.store().open("guild_world", "season");
}

// Counted from the start of the match day: a closing hour of 22 ends the match 22 hours after
// midnight. The closing moment itself already counts as over.
Timestamp matchEnd(const Call& call) {
    return season(call)["day"].integer64() + gvgRules(call)["closing_hour"].integer() * secondsPerHour;
}

bool matchIsOver(const Call& call) {
    return call.now() >= matchEnd(call);
}

Record gvgStage(const Call& call) {
    return findStage(call, BattleKind::GvgRaid, gvgRules(call)["stage_no"].integer());
}

/// A sample guild's own members deal their `pace` evenly over the day.
std::int64_t damageOf(const Guild& guild) {
    const Call& call = guild.call();
    const double day = season(call)["day"].number();
    // The part of the match that has passed. Halfway through, a pace of 1000 adds 500 to the
    // stored damage; after closing the clamp holds it at the full 1000, so a late settlement gives
    // the same result.
    const double elapsed = (static_cast<double>(call.now()) - day) / (static_cast<double>(matchEnd(call)) - day);
    return guild["match"]["damage"].integer64() + floorToInt64(guild["pace"].number() * std::clamp(elapsed, 0.0, 1.0));
}

/// Beating a stronger guild is worth more.
int stakeAgainst(const Guild& guild, const Guild& rival) {
    // Equal guilds play for 30, and every 20 points of difference shift that by one: 1000 against
    // 1200 gives 40. From 400 points of difference on, the stake stays at 50 or 10.
    return std::clamp(30 + (rival["rate"].integer() - guild["rate"].integer()) / 20, 10, 50);
}

void settleMatch(const Guild& guild) {
    const auto rival = Guild::find(guild.call(), guild["match"]["rival"].integer());
    // A guild that found no rival or dealt no damage did not take part, and keeps its points.
    if (!rival || damageOf(guild) == 0) return;
    // Each guild is settled on its own match record, and equal damage counts as a win.
    const bool won = damageOf(guild) >= damageOf(*rival);
    const int stake = guild["match"]["stake"].integer();
    // A defeat costs half the stake, rounded towards zero: a stake of 25 brings 25 or takes 12.
    // Points do not fall below zero.
    guild.document().set("rate", std::max(guild["rate"].integer() + (won ? stake : -stake / 2), 0));
    guild.log(fmt::format("{}との対抗戦に{}しました。", (*rival)["name"].text(), won ? "勝利" : "敗北"));
    if (won)
        guild.sendToMembers({{item::gvgCoin, gvgRules(guild.call())["win_coin"].integer()},
                             PresentTitle::worded(guild.call(), "対抗戦の勝利報酬")});
}

void closeWeek(const Guild& guild, int ranking) {
    const Record table = gvgRules(guild.call());
    // Kept for the ranking of the past week, while `rate` itself carries on into the new one.
    guild.document().set("old_rate", guild["rate"]);
    guild.document().set("old_ranking", ranking);
    int coins = 0;
    // Titles do not add up; the largest reward among those reached counts. With 10 coins from 1000
    // points and 20 from 1500, a guild at 1600 gets 20.
    for (const Record& title : table["title_reward"].values())
        if (guild["rate"].integer() >= title["rate"].integer()) coins = std::max(coins, title["gvg_coin"].integer());
    // The reward for the place comes on top of the title's, provided that the guild also has the
    // points which the place demands.
    if (const Record place = table["ranking_reward"][ranking]; guild["rate"].integer() >= place["rate"].integer())
        coins += place["gvg_coin"].integer();
    if (coins > 0)
        guild.sendToMembers({{item::gvgCoin, coins}, PresentTitle::worded(guild.call(), "ユニオンランキング報酬")});
}

Answer showMatch(Call& call, const Guild& guild) {
    // The first look at the day's match may be what chooses the rival and fixes the stake.
    const auto rival = rivalOf(guild);
    const Record stage = gvgStage(call);
    if (!rival || stage.absent()) return {{"start", false}};
    // The boss shown is the first enemy of the first wave; these lists count from 1.
    const Record boss = call.master("battle_enemy", stage["waves"][1][1].integer());
    const Record raid =
        Record::map({{"boss_master", Record::map({{"name", boss["name"]}, {"image_no", boss["image_no"]}})},
                     {"info", gvgRules(call)["info"]},
                     {"info_pos", gvgRules(call)["info_pos"].clone()},
                     {"win_coin", gvgRules(call)["win_coin"]},
                     {"drop_coin", stage["drop"][1][2]}});
    Record reply = Record::map({{"start", true},
                                {"vs_guild", standingRecord(*rival)},
                                {"raid_data", raid},
                                {"result_phase", matchIsOver(call)},
                                {"gvg_battle_count", attemptsOf(call.player()).left()},
                                {"up_rate", guild["match"]["stake"]},
                                {"end_time", matchEnd(call)}});
    addMaterials(guild, reply);
    return reply;
}

Answer showRanking(Call& call, const Guild&) {
    std::vector<Record> now;
    std::vector<Record> old;
    for (const Guild& guild : Guild::ranked(call)) {
        // The guilds arrive in ranking order, so the length of the list so far gives the place.
        now.push_back(Record::map({{"ranking", now.size() + 1}, {"name", guild["name"]}, {"rate", guild["rate"]}}));
        // A guild that has not been through the close of a week has no old place and is left out.
        if (guild["old_ranking"].present())
            old.push_back(Record::map(
                {{"ranking", guild["old_ranking"]}, {"name", guild["name"]}, {"old_rate", guild["old_rate"]}}));
    }
    std::ranges::sort(old, {}, [](const Record& row) { return row["ranking"].integer(); });
    return {{"now_ranking", Record::list(std::move(now))},
            {"old_ranking", Record::list(std::move(old))},
            {"title_reward", gvgRules(call)["title_reward"].clone()},
            {"ranking_reward", gvgRules(call)["ranking_reward"].clone()}};
}

// Battles do not pass through restricted, so the catching up and the membership test are done
// here.
Refused admit(Player& player, Sortie& sortie) {
    Call& call = player.call();
    catchUp(call);
    const auto guild = Guild::of(player);
    if (!guild || guild->gid() != call.integer("gid")) return notInGuild();
    if (!rivalOf(*guild) || matchIsOver(call)) return Refusal{"対抗戦は終了しました"};
    sortie.stage = gvgStage(call);
    // Marks the sortie with its match day, which settle compares when the result arrives.
    if (sortie.stage.present()) sortie.stage.set("match_day", season(call)["day"]);
    if (auto refusal = attemptsOf(player).spend()) return refusal;
    return spendGvgBattle(player, loadTeam(player, TeamType::GvgRaid, sortie.teamNo));
}

void prepare(Player& player, const Sortie&, Record& reply) {
    // Read without a test, on the strength of the membership test in admit.
    const Guild guild = *Guild::of(player);
    applyBuffs(guild, reply["team_data"]);
    applyMaterials(guild, reply["team_data"]);
}

void settle(Player& player, const Sortie& sortie, const BattleOutcome& outcome, Record& reply) {
    Call& call = player.call();
    const auto guild = Guild::of(player);
    // The result can arrive after the player has left the guild, after closing or on a later day,
    // and then its damage does not count. The day must be compared too, because once a new match
    // has begun matchIsOver is false again.
    if (!guild || matchIsOver(call) || season(call)["day"] != sortie.stage["match_day"]) return;
    Record match = guild->document().child("match");
    match.set("damage", match["damage"].integer64() + outcome.damage);
    // Read after the new damage is stored, so that the total includes it.
    reply["damage_data"].set("total_damage", damageOf(*guild));
}

} // namespace

// Works in two stages, each of which runs at most once a day: settling the match that has closed,
// then starting the new day. If no request came between closing and midnight, the first request of
// the next day does both, in this order, while `day` still names the old match.
void tendGvg(Call& call) {
    Record state = season(call);
    const Timestamp today = startOfDay(call.now());
    if (state["day"].present() && matchIsOver(call) && !state["settled"].isSet()) {
        for (const Guild& guild : Guild::ranked(call))
            settleMatch(guild);
        // Without this mark, each further request after closing would move the points again.
        state.set("settled", true);
    }
    if (state["day"].is(static_cast<double>(today))) return;

    // On the very first run `week` is missing and stands for today, so nothing is closed and the
    // week starts now.
    const bool weekIsOver = today >= state["week"].integer64(today) + secondsPerWeek;
    int ranking = 0;
    // Ranked anew, because settling has just changed the points that decide the places.
    for (const Guild& guild : Guild::ranked(call)) {
        // Drops rival, stake and damage together, so that rivalOf chooses afresh for the new day.
        guild.document().erase("match");
        if (weekIsOver) closeWeek(guild, ++ranking);
    }
    if (weekIsOver || state["week"].absent()) state.set("week", today);
    state.set("day", today);
    state.set("settled", false);
}

// The choice is made when first asked for and then stored, so it holds for the day even as points
// change. If the stored rival has been dissolved, another is chosen, and the damage dealt so far
// remains.
std::optional<Guild> rivalOf(const Guild& guild) {
    if (auto rival = Guild::find(guild.call(), guild["match"]["rival"].integer())) return rival;

    std::vector<Guild> others = Guild::ranked(guild.call());
    std::erase_if(others, [&](const Guild& other) { return other.gid() == guild.gid(); });
    if (others.empty()) return std::nullopt;
    // A guild that has chosen this one comes first, then the nearest in points.
    const Guild rival = std::ranges::min(others, {}, [&](const Guild& other) {
        // False sorts before true, hence the negation. At 1000 points, a guild at 1300 that chose
        // this one gives (false, 300) and beats one at 1010 with (true, 10).
        return std::pair(!other["match"]["rival"].is(guild.gid()),
                         std::abs(other["rate"].integer() - guild["rate"].integer()));
    });
    Record match = guild.document().child("match");
    match.set("rival", rival.gid());
    match.set("stake", stakeAgainst(guild, rival));
    return rival;
}

Record standingRecord(const Guild& guild) {
    const std::vector<Guild> ranked = Guild::ranked(guild.call());
    Record record = guild.card();
    // The position in the ranking, counted from 1. The guilds are compared by number.
    record.set("guild_ranking", std::ranges::find(ranked, guild.gid(), &Guild::gid) - ranked.begin() + 1);
    record.set("guild_old_ranking", guild["old_ranking"]);
    record.set("rate", guild["rate"]);
    record.set("old_rate", guild["old_rate"]);
    record.set("gvg_damage", damageOf(guild));
    return record;
}

void installGvg(Registry& registry) {
    registry.handle(Code::Gvg, restricted(Clearance::Member, showMatch));
    registry.handle(Code::Ranking, restricted(Clearance::Member, showRanking));
    // admit runs its own checks before the battle, prepare adds the guild's buffs and materials to
    // the team, and settle books the damage.
    registry.hostBattles(BattleKind::GvgRaid, {.admit = admit, .onStart = prepare, .onResult = settle});
}

} // namespace torva::server::guild
