/*
 * Decides what a press on the raid's button does, counts the raid's time down and compares two
 * guilds' damage. The cost checks build on openingCost, whose empty result means that there is
 * nothing to pay.
 */
#include "scenes/guild/rules/raid_rules.hpp"

#include "base/numbers.hpp"

namespace torva::guild {

bool raidRuns(const Record& guild) {
    return guild["raid_battle"].isSet();
}

std::optional<double> openingCost(const Record& guild) {
    // A missing free count reads as 1, so the opening is then free.
    if (guild["raid_free_count"].number(1) > 0 || guild["cost_master"].absent()) return std::nullopt;
    return guild["cost_master"]["cost"].number();
}

bool lacksOpeningCost(const Record& guild) {
    const auto cost = openingCost(guild);
    return !raidRuns(guild) && cost && guild["total_stamina"].number() < *cost;
}

std::string openingQuestion(const Record& guild, const Record& stage) {
    const std::string question = fmt::format("拠点防衛戦{}を開始しますか。", stage["difficult"].text());
    const auto cost = openingCost(guild);
    return cost ? fmt::format("コストを{}消費して{}", formatNumber(*cost), question) : question;
}

RaidEntry raidEntry(const GuildState& state) {
    // May come first because lacksOpeningCost is false while a raid runs, so a shortage never bars
    // a sortie. With no raid running, it is reported even to a player who is not an officer.
    if (lacksOpeningCost(state.guild_data)) return RaidEntry::LacksCost;
    if (raidRuns(state.guild_data))
        return state.guild_user["raid_battle_count"].number() > 0 ? RaidEntry::Sortie : RaidEntry::NoAttemptsLeft;
    return state.isOfficer() ? RaidEntry::ChooseDifficulty : RaidEntry::NotAnOfficer;
}

void RaidClock::follow(const Record& guild, Timestamp now) {
    if (raidRuns(guild) && timeLimit_.value_or(0) > 0) return;
    timeLimit_ = guild["time_limit"].asInteger();
    oldTime_ = now;
}

std::optional<Timestamp> RaidClock::advance(Timestamp now) {
    const Timestamp elapsed = now - oldTime_;
    // Moved on before the early return, so time that passed without a limit is not taken off a
    // later one. With 10 left, 3 elapsed gives 7; a further 12 gives -2, which is not shown and
    // lets follow take a new time.
    oldTime_ = now;
    if (!timeLimit_ || elapsed <= 0) return std::nullopt;
    *timeLimit_ -= elapsed;
    return *timeLimit_ > 0 ? timeLimit_ : std::nullopt;
}

GvgSide GvgSide::of(double damage, double otherDamage) {
    // Damage of 10 against 30 gives a share of 0.25 and is behind. With no damage at all the share
    // is 0, which avoids dividing by zero.
    const double total = damage + otherDamage;
    return {.share = total > 0 ? damage / total : 0, .behind = damage < otherDamage};
}

std::string_view GvgSide::verdict(bool resultPhase) const {
    if (resultPhase) return behind ? "LOSE" : "WIN";
    return behind ? "劣勢" : "優勢";
}

} // namespace torva::guild
