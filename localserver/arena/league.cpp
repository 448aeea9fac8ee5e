/*
 * Keeps the rules, seasons, scores and rankings of one arena grade. A League works out the current
 * season from the clock when it is constructed, and the other methods read or write the player's
 * arena state under its grade. Battles feed a season's score and the lasting best class; rankings
 * mix those scores with rivals whose rates are computed afresh on each call.
 */
#include "localserver/arena/league.hpp"

#include <algorithm>

namespace torva::server::arena {
namespace {

constexpr std::size_t longestLog = 20;

// Taking the record by value is enough, because copies of a Record share one object and the caller
// sees the change.
void increase(Record record, std::string_view field) {
    record.set(field, record[field].integer() + 1);
}

} // namespace

// Seasons count from 1. With seasons of 7 days, 15 days after the first start gives 1 + 15 / 7 =
// 3; a clock before the first start gives 1. The minimum of one day prevents a division by zero.
// The season is computed from the two members declared before it, so their order in the class
// matters.
League::League(Call& call, int grade)
    : call_(call), grade_(grade), rules_(call.data("arena/rules.json")),
      firstSeason_(parseTime(rules_["first_season"].text()).value_or(0)),
      seasonLength_(std::max(rules_["season_days"].integer(), 1) * secondsPerDay),
      season_(1 + static_cast<int>(std::max<Timestamp>(call.now() - firstSeason_, 0) / seasonLength_)) {}

std::optional<League> League::asked(Call& call) {
    const int grade = call.integer("arenaType");
    if (grade != normal && grade != advanced) return std::nullopt;
    return League(call, grade);
}

Record League::ofGrade(const Record& row, const std::string& field) const {
    return row[grade_ == advanced ? "advanced_" + field : field];
}

Record League::seasonRecord() const {
    // The end is exclusive, and the time sent is one second earlier, so neighbouring seasons don't
    // overlap.
    const Timestamp end = firstSeason_ + season_ * seasonLength_;
    return Record::map(
        {{"no", season_}, {"start_time", formatTime(end - seasonLength_)}, {"end_time", formatTime(end - 1)}});
}

void League::recordBattle(Player& player, bool won, int points, const Record& opponent) const {
    // These are handles into the player's stored state, so setting fields on them is what saves
    // the battle.
    Record kept = career(player);
    Record score = kept.child("seasons").child(season_);
    // The rate never drops below 0: a rate of 3 with -10 points becomes 0.
    const int after = std::max(score["rate"].integer() + points, 0);
    score.set("rate", after);
    increase(score, "battles");
    increase(score, won ? "wins" : "losses");
    // Only ever rises, so a class once reached keeps counting for promotions and the advanced
    // grade after the rate falls.
    kept.set("best_class", std::max(kept["best_class"].integer(), classOf(after)["rank"].integer()));

    std::vector<Record> log = kept["log"].values();
    // Newest first, so the cut below drops the oldest battles. The min there keeps a shorter log
    // from being padded with empty records.
    log.insert(log.begin(), Record::map({{"battle_time", call_.now()},
                                         {"win", won ? 1 : 0},
                                         {"user_name", player.name()},
                                         {"rate", after},
                                         {"vs_user_name", opponent["name"]},
                                         {"vs_rate", opponent["rate"]}}));
    log.resize(std::min(log.size(), longestLog));
    kept.set("log", Record::list(std::move(log)));
}

// The last row whose rate is reached wins, so classes must be listed by ascending rate. With rows
// at 0, 100 and 300, a rate of 150 gives the second; a rate below every row gives an empty record.
Record League::classOf(int rate) const {
    Record reached;
    for (const Record& row : rules_["classes"].values())
        if (rate >= row["rate"].integer()) reached = row;
    return reached;
}

bool League::qualifiesForAdvanced(Player& player) const {
    // Reads the normal grade whichever grade this League stands for, as that is where the advanced
    // one is earned.
    return player.keptState("arena")[normal]["best_class"].integer() >= rules_["advanced_class"].integer();
}

std::string League::unqualifiedText() const {
    return fmt::format(fmt::runtime(call_.words("上級模擬戦は{}されます")), qualificationText());
}

std::string League::qualificationText() const {
    return fmt::format(fmt::runtime(call_.words("{}到達で開放")),
                       rules_["classes"][rules_["advanced_class"].integer()]["name"].text());
}

Refused League::admit(Player& player) const {
    if (player.level() < call_.data("world/accounts.json")["user_record"]["arena_open_level"].integer())
        return Refusal{"模擬戦はまだ開放されていません"};
    if (grade_ == advanced && !qualifiesForAdvanced(player)) return Refusal{unqualifiedText()};
    return std::nullopt;
}

int League::attemptsLeft(Player& player) const {
    // Until a number is stored for the day, the full allowance from the rules applies.
    return player.dailyState("arena")[grade_].orElse(rules_["attempts"]).integer();
}

void League::setAttemptsLeft(Player& player, int attempts) const {
    player.dailyState("arena").set(grade_, attempts);
}

// Adds 0 to 39 to each base rate. Rival 1 in season 2 of the normal grade gets (17 + 58 + 11) % 40
// = 6. Nothing random goes in, so a past season ranks the rivals the same whenever it is asked
// for.
std::vector<Contender> League::rivals(int season) const {
    std::vector<Contender> rivals;
    for (const Record& rival : call_.data("arena/rivals.json").values()) {
        // No two seasons or grades show quite the same table.
        const int form = (rival["no"].integer() * 17 + season * 29 + grade_ * 11) % 40;
        rivals.push_back({.rival = rival, .rate = rival["rate"].integer() + form});
    }
    return rivals;
}

std::vector<Contender> League::ranking(int season) const {
    std::vector<Contender> all = rivals(season);
    for (Player* player : call_.allPlayers())
        if (const Record own = score(*player, season); own.present() && !player->banned())
            all.push_back({.player = player, .rate = own["rate"].integer()});
    // Stable, so on equal rates the rivals, which were added first, stay ahead of players.
    std::ranges::stable_sort(all, std::greater{}, &Contender::rate);
    return all;
}

int League::placeOf(Player& player, int season) const {
    const std::vector<Contender> all = ranking(season);
    // Rivals carry a null player and can't match. A banned player isn't in the ranking and gets 0.
    const auto own = std::ranges::find(all, &player, &Contender::player);
    return own == all.end() ? 0 : 1 + static_cast<int>(own - all.begin());
}

} // namespace torva::server::arena
