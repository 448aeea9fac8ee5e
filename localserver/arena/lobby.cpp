/*
 * Answers the arena lobby and the refill of attempts. showLobby checks the grade and the player's
 * admission, marks the visit, and gathers rankings, rewards and the log. It then settles what is
 * owed: ended seasons are paid as presents, while newly reached classes are granted directly and
 * listed in the reply. refillAttempts sells a fresh set of attempts once none are left.
 */
#include "localserver/arena/league.hpp"

#include <fmt/format.h>

namespace torva::server::arena {
namespace {

constexpr int longestRanking = 50;

void presentCoins(const League& league, Player& player, const Record& row, std::string_view reason) {
    const Goods coins{league.terms()["coin"].integer(), league.ofGrade(row, "arena_coin").integer()};
    // The doubled braces survive the formatting as a placeholder: the reason "順位報酬" yields "{}
    // 順位報酬", whose gap is left for the grade's name. A reward of no coins sends no present.
    if (coins.count > 0)
        sendPresent(player, {coins, PresentTitle::worded(player.call(), fmt::format("{{}} {}", reason),
                                                         PresentTitle::of(league.originalTerms(), "name"))});
}

// Bands must be listed from the best place down, since the first that reaches far enough is taken.
// With bands ending at 1, 10 and 100, place 5 falls in the second. Places count from 1; one beyond
// the last band gives an empty record, hence no coins.
Record bandOf(const League& league, int place) {
    for (const Record& band : league.rules()["ranking_reward"].values())
        if (place <= band["ranking"].integer()) return band;
    return {};
}

void payEndedSeasons(const League& league, Player& player) {
    for (auto [key, score] : league.career(player)["seasons"].entries()) {
        const int season = Record(key).integer();
        // The running season is skipped because its places can still change, and a paid one so
        // that each season pays once.
        if (season >= league.season() || score["paid"].isSet()) continue;
        // The score is a handle into the stored career, so the mark is saved with the player.
        score.set("paid", true);
        // An ended season pays twice: for the final place and for the class of the final rate.
        presentCoins(league, player, bandOf(league, league.placeOf(player, season)), "順位報酬");
        presentCoins(league, player, league.classOf(score["rate"].integer()), "称号報酬");
    }
}

/// Grants the rewards of the classes that are reached for the first time, as `new_fairys` and `new_items`.
void promote(const League& league, Player& player, Record& reply) {
    Record career = league.career(player);
    // Holds the rewarded ranks from 1 upwards without gaps, so its size is the highest rank
    // already paid. With three received and a best class of 5, the loop handles 4 and 5.
    Record received = career["promotions"].orElse(Record::list());
    // Adds up the goods of all due classes, so the same goods from two classes are granted in one
    // go.
    std::map<int, std::int64_t> due;
    for (int rank = received.size() + 1; rank <= career["best_class"].integer(); ++rank) {
        received.push(rank);
        for (const auto& [no, count] : goodsFrom(league.ofGrade(league.rules()["classes"][rank], "rank_reward")))
            due[no] += count;
    }
    // Needed for a first promotion, when the list is a new one that is not yet part of the career.
    career.set("promotions", received);

    Record fairies = Record::list();
    Record items = Record::list();
    for (const auto& [no, count] : due)
        for (const Record& granted : player.grant(no, count).values())
            (granted["fid"].present() ? fairies : items).push(granted);
    reply.set("new_fairys", fairies);
    reply.set("new_items", items);
}

/// The classes, with a sample of each booster among their rewards for its icon to show.
Record classRows(const League& league, const Call& call) {
    // Cloned because the samples are pushed into the reward entries themselves and would otherwise
    // end up in the league's rules.
    Record classes = league.rules()["classes"].clone();
    for (const Record& row : classes.values())
        for (Record entry : league.ofGrade(row, "rank_reward").values())
            if (entry[3].isSet()) entry.push(sampleRecord(call, {entry[1].integer()}));
    return classes;
}

Record rankingRows(const League& league, int season, std::string_view pointsField) {
    Record rows = Record::list();
    for (const Contender& contender : league.ranking(season)) {
        if (rows.size() == longestRanking) break;
        // The rank is the row's position, so equal rates still get successive ranks.
        rows.push(Record::map({{"rank", rows.size() + 1},
                               {"user_data", Record::map({{"name", contender.name()}})},
                               {pointsField, contender.rate}}));
    }
    return rows;
}

Record nextClassText(const League& league, int rate) {
    // The class after the current one. The highest has none, which leaves the text empty. At a
    // rate of 150 with the next class at 300, the text says 150 points remain.
    const Record next = league.rules()["classes"][league.classOf(rate)["rank"].integer() + 1];
    if (next.absent()) return {};
    return fmt::format(fmt::runtime(league.call().words("{}まで あと{}pt")), next["name"].text(),
                       next["rate"].integer() - rate);
}

Record userRecord(const League& league, Player& player) {
    // In season 1 the previous season is 0, for which no score is recorded, so the old place and
    // old rate come out as 0.
    const int season = league.season();
    const Record score = league.score(player, season);
    return Record::map({{"battle_count", score["battles"].integer()},
                        {"ranking", league.placeOf(player, season)},
                        {"old_ranking", league.placeOf(player, season - 1)},
                        {"rate", league.rate(player)},
                        {"old_rate", league.score(player, season - 1)["rate"].integer()},
                        {"win_count", score["wins"].integer()},
                        {"lose_count", score["losses"].integer()},
                        {"next_point_text", nextClassText(league, league.rate(player))},
                        {"is_advanced", league.qualifiesForAdvanced(player) ? 1 : 0},
                        {"advanced_open_text", league.qualificationText()},
                        {"challenge_times", league.attemptsLeft(player)},
                        {"rank_reward", league.career(player)["promotions"]}});
}

} // namespace

Answer showLobby(Call& call) {
    const auto league = League::asked(call);
    if (!league) return Refusal::badRequest();
    Player& player = call.player();
    if (auto refusal = league->admit(player)) return *refusal;
    // Set before the reply is built, so a first visit to the advanced lobby already clears its
    // "arena_batch" mark. A visit to the normal lobby marks only the normal grade.
    league->career(player).set("visited", true);

    const Record& rules = league->rules();
    Record reply = Record::map({{"now_arena", league->seasonRecord()},
                                {"arena_ranking", rankingRows(*league, league->season(), "rate")},
                                {"arena_ranking_old", rankingRows(*league, league->season() - 1, "old_rate")},
                                {"ranking_reward", rules["ranking_reward"]},
                                {"title_reward", classRows(*league, call)},
                                {"arena_log", league->career(player)["log"].orElse(Record::list())},
                                {"arena_coin", rules["grades"][League::normal]["coin"]},
                                {"advanced_arena_coin", rules["grades"][League::advanced]["coin"]},
                                {"advanced_open", true},
                                {"advanced_open_text", league->unqualifiedText()},
                                {"continue_cost", rules["refill_cost"]},
                                {"help_data", rules["help"]},
                                {"arena_batch", league->advancedIsNew(player)},
                                {"my_rank_master", league->classOf(league->rate(player))}});
    payEndedSeasons(*league, player);
    promote(*league, player, reply);
    // Built after promote, because its "rank_reward" lists the promotions that promote has just
    // extended.
    reply.set("arena_user", userRecord(*league, player));
    return reply;
}

Answer refillAttempts(Call& call) {
    const auto league = League::asked(call);
    if (!league) return Refusal::badRequest();
    Player& player = call.player();
    // A lobby that stood open overnight offers a refill that the new day has made needless.
    if (league->attemptsLeft(player) <= 0) {
        // Charged first, so a player who can't pay is refused with the attempts unchanged.
        if (auto refusal = player.charge(item::freeCrystal, league->rules()["refill_cost"].integer())) return *refusal;
        // Sets the full allowance instead of adding to what is there, so attempts never pile up
        // beyond it.
        league->setAttemptsLeft(player, league->rules()["attempts"].integer());
    }
    // Sent whether or not a charge was made, so a lobby with an outdated count gets the current
    // one.
    return {{"count", league->attemptsLeft(player)}};
}

} // namespace torva::server::arena
