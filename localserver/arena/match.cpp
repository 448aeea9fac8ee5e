/*
 * Starts and settles arena matches. Starting runs the league's checks, spends an attempt, draws an
 * opponent and stores that opponent under the player's career record. Finishing reads the stored
 * opponent back, erases it, and works out points, the defender's result and rewards from it. One
 * start therefore allows one result. The helpers let a computer rival and a real player pass
 * through the same code as a Contender.
 */
#include "localserver/arena/league.hpp"

#include <algorithm>

namespace torva::server::arena {
namespace {

constexpr std::size_t closestOpponents = 3;
// Points a player gains even for a lost match.
constexpr int consolationPoints = 5;
constexpr int defencePoints = 5;

// Equal rates pay 25, and each full 10 points of difference moves that by one, kept within 10 to
// 40. With 1000 against 1100 a win pays 35; against 850 or less it pays 10. The division drops the
// remainder, so a gap of 9 changes nothing.
int pointsForWin(int ownRate, int opponentRate) {
    return std::clamp(25 + (opponentRate - ownRate) / 10, 10, 40);
}

Team defenceOf(const League& league, Player& player) {
    return loadTeam(player,
                    league.grade() == League::advanced ? TeamType::AdvancedArenaDefence : TeamType::ArenaDefence);
}

/// One of those nearest in points, among the rivals and the players who have set a defence.
Contender drawOpponent(const League& league, Call& call) {
    std::vector<Contender> candidates = league.rivals(league.season());
    // `admit` returns a refusal, so its negation keeps the players whom the league accepts.
    for (Player* other : call.allPlayers())
        if (other != &call.player() && !other->banned() && !membersOf(defenceOf(league, *other)).empty() &&
            !league.admit(*other))
            candidates.push_back({.player = other, .rate = league.rate(*other)});
    const int own = league.rate(call.player());
    // Sorts by distance, above or below. With an own rate of 1000, rates of 980, 1300, 1010 and
    // 1050 leave 1010, 980 and 1050 to draw from. At equal distance the rivals stay ahead of the
    // players, as they were added first.
    std::ranges::stable_sort(candidates, {}, [own](const Contender& other) { return std::abs(other.rate - own); });
    return candidates[call.random().index(std::min(candidates.size(), closestOpponents))];
}

// A rival's level is its own entry raised by the league's extra levels; a player's is taken as it
// is.
int levelOf(const League& league, const Contender& opponent) {
    if (opponent.player) return opponent.player->level();
    return opponent.rival["level"].integer() + league.terms()["extra_levels"].integer();
}

Record unitsOf(const League& league, const Call& call, const Contender& opponent) {
    if (opponent.player)
        return Record::list(battleTeam(*opponent.player, defenceOf(league, *opponent.player)).valuesByKey());
    Record units = Record::list();
    for (const char* row : {"front", "back"})
        for (const Record& no : opponent.rival[row].values()) {
            // A rival's rows hold only character numbers, so each unit is built from a new
            // character, which gets its level before the battle record is made from it.
            Record chara = newChara(no.integer());
            chara.set("level", levelOf(league, opponent));
            Record unit = charaRecord(call, chara);
            unit.set("position", row);
            units.push(unit);
        }
    return units;
}

Record sideRecord(const League& league, const Contender& side) {
    return Record::map({{"name", side.name()},
                        {"level", levelOf(league, side)},
                        {"rate", side.rate},
                        {"rank_data", league.classOf(side.rate)}});
}

} // namespace

// The refusals all come before the first change, so a refused start costs no attempt. The attempt
// is spent here and not on the result, so a match that is never reported still uses one.
Answer startMatch(Call& call) {
    const auto league = League::asked(call);
    if (!league) return Refusal::badRequest();
    Player& player = call.player();
    if (auto refusal = league->admit(player)) return *refusal;
    const TeamType type = league->grade() == League::advanced ? TeamType::AdvancedArena : TeamType::Arena;
    const Team team = loadTeam(player, type, call.integer("teamNo"));
    if (membersOf(team).empty()) return Refusal{"部隊が編成されていません"};
    if (league->attemptsLeft(player) <= 0) return Refusal{"挑戦回数が足りません"};
    league->setAttemptsLeft(player, league->attemptsLeft(player) - 1);

    const Contender opponent = drawOpponent(*league, call);
    // Replaces the opponent of any unfinished match. A rival has no uid, which `finishMatch` reads
    // as -1.
    league->career(player).set("opponent", Record::map({{"uid", opponent.player ? opponent.player->uid() : Record()},
                                                        {"name", opponent.name()},
                                                        {"rate", opponent.rate}}));
    const Record waves = Record::list({unitsOf(*league, call, opponent)});
    return {{"team_data", battleTeam(player, team)},
            {"stage_data", Record::map({{"totalWave", 1}, {"wave_info", waves}})},
            {"map_bg", league->terms()["map_bg"]},
            {"turn_limit", league->rules()["turn_limit"]},
            {"sudden_death", true},
            {"user_data", sideRecord(*league, {.player = &player, .rate = league->rate(player)})},
            {"vs_user_data", sideRecord(*league, opponent)},
            {"now_arena", league->seasonRecord()},
            {"win_reward", Record::list({league->terms()["coin"], league->terms()["win_coins"]})},
            {"dummy_no", opponent.rival["no"]}};
}

// The opponent and the reward that the request repeats are not trusted: the stored match has them.
Answer finishMatch(Call& call) {
    const auto league = League::asked(call);
    if (!league) return Refusal::badRequest();
    Player& player = call.player();
    const Record opponent = league->career(player)["opponent"];
    if (opponent.absent()) return Refusal{"対戦の記録が見つかりません"};
    // Erased before anything is recorded or granted, so a repeated result is refused.
    league->career(player).erase("opponent");

    // Any text other than "win" counts as a loss.
    const bool won = call.text("result") == "win";
    // Read before the battle is recorded, so that the points and the defender's entry both use the
    // rate from before it.
    const int rate = league->rate(player);
    const int points = won ? pointsForWin(rate, opponent["rate"].integer()) : consolationPoints;
    league->recordBattle(player, won, points, opponent);
    // A player who was attacked gets the opposite result: 5 points less when the attacker won, 5
    // more otherwise.
    if (Player* defender = call.findPlayer(opponent["uid"].integer(-1)))
        league->recordBattle(*defender, !won, won ? -defencePoints : defencePoints,
                             Record::map({{"name", player.name()}, {"rate", rate}}));

    const Record terms = league->terms();
    // The medal is given win or lose, the coins only for a win.
    std::vector<Goods> rewards{{terms["medal"].integer()}};
    player.announce({EventKind::ArenaFought, league->grade()});
    if (won) {
        rewards.push_back({terms["coin"].integer(), terms["win_coins"].integer()});
        player.announce({EventKind::ArenaWon, league->grade()});
    }
    return {{"addRate", points}, {"get_items", player.grant(rewards)}};
}

} // namespace torva::server::arena
