/*
 * Keeps the progress and the claims of one player's missions for a lifetime, a day or a week. The
 * constructor pairs the period's master table with the part of the player's state that belongs to
 * it, starting a new week's state when needed. `note` adds announced events to the progress, the
 * queries compare that progress with the master rows, and both kinds of claim end in `pay`.
 * Receiving a mission has two further effects: it reveals the missions that name it in `after`,
 * and it advances the gauge whose steps pay a bonus.
 */
#include "localserver/menu/mission_book.hpp"

#include "localserver/frame/content.hpp"
#include "localserver/frame/language.hpp"

#include <algorithm>

namespace torva::server {
namespace {

// The names by which the master rows refer to events. An event whose kind is not listed here
// counts for no mission.
constexpr std::pair<EventKind, std::string_view> eventNames[] = {{EventKind::LoggedIn, "login_day"},
                                                                 {EventKind::GoodsSpent, "spend"},
                                                                 {EventKind::StageCleared, "stage"},
                                                                 {EventKind::DailyStageCleared, "daily_stage"},
                                                                 {EventKind::EventStageCleared, "event_stage"},
                                                                 {EventKind::TowerFloorCleared, "tower"},
                                                                 {EventKind::RaidFought, "raid"},
                                                                 {EventKind::ArenaFought, "arena"},
                                                                 {EventKind::ArenaWon, "arena_win"},
                                                                 {EventKind::Searched, "search"},
                                                                 {EventKind::GachaDrawn, "gacha"},
                                                                 {EventKind::ShopPurchased, "shop"},
                                                                 {EventKind::CharaLevelled, "chara_level"},
                                                                 {EventKind::CharaRankedUp, "rank_up"},
                                                                 {EventKind::Crafted, "craft"},
                                                                 {EventKind::Synthesized, "synthesis"},
                                                                 {EventKind::Dispatched, "dispatch"},
                                                                 {EventKind::Harvested, "harvest"},
                                                                 {EventKind::Delivered, "delivery"},
                                                                 {EventKind::GuildJoined, "guild"}};

/// Not counted but read from the player, so that it holds for levels reached in any way.
constexpr std::string_view commanderLevel = "commander_level";

// A row without a `subject` counts each event of its kind. One that names subject 12 counts an
// event with subject 12 and passes over one with 13.
bool counts(const Record& mission, const Event& event) {
    const auto named = std::ranges::find(eventNames, event.kind, &std::pair<EventKind, std::string_view>::first);
    return named != std::end(eventNames) && mission["event"].is(named->second) &&
           (mission["subject"].absent() || mission["subject"].is(event.subject));
}

Timestamp startOfWeek(Timestamp time) {
    // `weekday` starts with Sunday as 0, and the shift makes Monday the first day: Monday gives (1
    // + 6) % 7 = 0, Wednesday 2 and Sunday 6.
    const int daysSinceMonday = (toLocalTime(time).weekday + 6) % 7;
    // From noon, so that a change of the clocks cannot slip into the day before.
    return startOfDay(startOfDay(time) + secondsPerDay / 2 - daysSinceMonday * secondsPerDay);
}

Record stateOf(Player& player, MissionPeriod period) {
    // The daily record is shared with the login count, which keeps its own mark of the day in it.
    if (period == MissionPeriod::Day) return player.dailyState("missions");
    Record missions = player.state("missions");
    if (period == MissionPeriod::Lifetime) return missions.child("lifetime");
    const Timestamp monday = startOfWeek(player.call().now());
    // A stored start other than this Monday belongs to an earlier week. The whole record is
    // replaced, so progress, received missions and bonuses start afresh together.
    if (missions["week"]["start"].integer64() != monday) missions.set("week", Record::map({{"start", monday}}));
    return missions["week"];
}

std::string tablePrefix(MissionPeriod period) {
    switch (period) {
    case MissionPeriod::Day: return "missions_daily";
    case MissionPeriod::Week: return "missions_weekly";
    case MissionPeriod::Lifetime: break;
    }
    return "missions_cumulation";
}

} // namespace

// The state is picked here once, so a book is meant for one short use: one kept past midnight or
// past the end of the week would go on with the old period's record.
MissionBook::MissionBook(Player& player, MissionPeriod period)
    : player_(player),
      table_(inLanguage(player.call().content().table(tablePrefix(period) + "_master"), player.call().speaksChinese())),
      period_(period), state_(stateOf(player, period)) {}

// Missions that do not show yet are counted as well, so one can already be complete when its
// predecessor is received. The stored number may overshoot, since `progress` caps what is read: 8
// of 10 plus an event of 5 stores 13 and reads as 10. A cleared mission is no longer written to.
void MissionBook::note(const Event& event) {
    for (const auto& [no, mission] : table_.entries())
        if (counts(mission, event) && !cleared(mission))
            state_.child("progress").set(no, progress(mission) + event.count);
}

std::vector<Record> MissionBook::missions() const {
    std::vector<Record> rows = table_.valuesByKey();
    std::erase_if(rows, [this](const Record& mission) { return !shows(mission); });
    return rows;
}

std::int64_t MissionBook::progress(const Record& mission) const {
    // For a commander level mission the player's level itself is the progress: at level 23, a
    // mission for level 20 reads 20 of 20.
    const std::int64_t reached =
        mission["event"].is(commanderLevel) ? player_.level() : state_["progress"][mission["no"].integer()].integer64();
    return std::min(reached, mission["count"].integer64());
}

bool MissionBook::cleared(const Record& mission) const {
    return progress(mission) >= mission["count"].integer64();
}

bool MissionBook::received(const Record& mission) const {
    return state_["received"][mission["no"].integer()].isSet();
}

std::vector<Record> MissionBook::bonusSteps() const {
    // `listPeriod` puts these rows themselves into its reply; the clone keeps changes made there
    // away from the table's own rows.
    return bonusTable().clone().valuesByKey();
}

bool MissionBook::bonusReceived(const Record& step) const {
    return state_["bonus"][step["no"].integer()].isSet();
}

// Decides whether the client shows a badge. Hidden missions do not take part, because `missions`
// leaves them out.
bool MissionBook::hasSomethingToClaim() const {
    return std::ranges::any_of(missions(), [this](const Record& row) { return cleared(row) && !received(row); }) ||
           std::ranges::any_of(bonusSteps(),
                               [this](const Record& row) { return bonusReached(row) && !bonusReceived(row); });
}

Answer MissionBook::claim(int no) {
    const Record mission = table_[no];
    // A mission that is still hidden is refused like a number that does not exist, even if its
    // count has been reached.
    if (mission.absent() || !shows(mission)) return Refusal::badRequest();
    if (!cleared(mission)) return Refusal{"ミッションを達成していません"};
    return pay("received", mission);
}

Answer MissionBook::claimBonus(int no) {
    const Record step = bonusTable()[no];
    // No check for an earlier claim is needed here or in `claim`; `pay` makes it for both.
    if (step.absent() || !bonusReached(step)) return Refusal::badRequest();
    return pay("bonus", step);
}

Record MissionBook::bonusTable() const {
    return inLanguage(player_.call().content().table(tablePrefix(period_) + "_bonus_master"),
                      player_.call().speaksChinese());
}

bool MissionBook::shows(const Record& mission) const {
    // The predecessor must have been received, not merely cleared. It is looked up in this book's
    // own state, so it has to be a mission of the same period.
    return mission["after"].absent() || state_["received"][mission["after"].integer()].isSet();
}

bool MissionBook::bonusReached(const Record& step) const {
    // Counts the missions received in this period, whichever they are: a step with `progress` 3
    // opens with the third. Bonuses are noted in a ledger of their own and do not move the gauge.
    return state_["received"].size() >= step["progress"].integer();
}

// `ledger` names the part of the state that remembers the claim, "received" or "bonus". A number
// found there is refused, which is what keeps a reward from being paid twice.
Answer MissionBook::pay(const char* ledger, const Record& row) {
    const int no = row["no"].integer();
    if (state_[ledger][no].isSet()) return Refusal{"すでに受け取っています"};
    state_.child(ledger).set(no, true);
    return {{"new_items", player_.grant(goodsFrom(row["reward"]))}};
}

} // namespace torva::server
