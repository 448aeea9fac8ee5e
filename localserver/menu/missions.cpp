/*
 * Connects the mission books to the server: events are counted as they are announced, and the
 * client's requests list and claim what the books hold. No book is kept between calls; each
 * handler makes one for the player and period at hand, so a new day or week is noticed on the next
 * use. Logging in is counted apart from other events, once a day, and also by the lists and the
 * badge check. Daily and weekly missions share one set of handlers, while lifetime missions have a
 * list format of their own.
 */
#include "localserver/menu/mission_book.hpp"
#include "localserver/menu/services.hpp"
#include "protocol/menu.hpp"

#include <algorithm>

namespace torva::server {
namespace {

using Code = protocol::menu::Code;

constexpr int missionLesson = 50;
constexpr int afterMissionLesson = 60;

// One event can advance missions of each period at once, so it is offered to all three books.
void noteInEveryBook(Player& player, const Event& event) {
    for (const MissionPeriod period : missionPeriods)
        MissionBook(player, period).note(event);
}

/// A day counts once, and also for a player who has stayed on since the day before.
void countLoginDay(Player& player) {
    Record today = player.dailyState("missions");
    if (today["logged_in"].isSet()) return;
    // The mark lies in the player's daily state and so lapses with the day, which lets the next
    // call count again.
    today.set("logged_in", true);
    noteInEveryBook(player, {EventKind::LoggedIn});
}

void countEvent(Player& player, const Event& event) {
    // A login takes the way through the daily mark, so several logins on one day still add a
    // single day.
    event.kind == EventKind::LoggedIn ? countLoginDay(player) : noteInEveryBook(player, event);
}

void checkBadge(Player& player, Record& reply) {
    // Counted first, because the new day may itself complete a login mission and so decide the
    // badge.
    countLoginDay(player);
    const auto claimable = [&](MissionPeriod period) { return MissionBook(player, period).hasSomethingToClaim(); };
    reply.set("mission_check", std::ranges::any_of(missionPeriods, claimable));
}

// The three checks tell the client which periods have something to claim, whichever list it has
// opened.
Record listHead(Player& player, const std::string& view) {
    const auto claimable = [&](MissionPeriod period) { return MissionBook(player, period).hasSomethingToClaim(); };
    return Record::map({{"view_type", view},
                        {"mission_cumulation_check", claimable(MissionPeriod::Lifetime)},
                        {"mission_daily_check", claimable(MissionPeriod::Day)},
                        {"mission_weekly_check", claimable(MissionPeriod::Week)}});
}

Answer listLifetime(Call& call) {
    // Comes before the book is read, so that today's login is already in the progress shown.
    countLoginDay(call.player());
    const MissionBook book(call.player(), MissionPeriod::Lifetime);
    Record list = Record::list();
    // `flag` is -1 for a received mission, 1 for one that can be claimed and 0 for one still under
    // way. Received is tested first, since such a mission also counts as cleared.
    for (const Record& mission : book.missions())
        list.push(Record::map({{"no", mission["no"]},
                               {"flag", book.received(mission) ? -1 : int{book.cleared(mission)}},
                               {"name", mission["name"]},
                               {"info", mission["info"]},
                               {"limit", mission["limit"]},
                               {"reward", mission["reward"]},
                               {"now", book.progress(mission)},
                               {"max", mission["count"]}}));
    Record reply = listHead(call.player(), "cumulations");
    reply.set("mission_list", list);
    return reply;
}

Answer listPeriod(Player& player, MissionPeriod period, const std::string& view) {
    countLoginDay(player);
    const MissionBook book(player, period);
    Record info = Record::list();
    Record rewards = Record::list();
    Record bonuses = Record::list();
    for (const Record& mission : book.missions()) {
        // A row holds the number, whether it is cleared, and the progress. Mission 4, complete
        // with a count of 3 but not yet received, gives [4, 1, 3] here and [4, 0] in `rewards`.
        info.push(Record::list({mission["no"], int{book.cleared(mission)}, book.progress(mission)}));
        rewards.push(Record::list({mission["no"], int{book.received(mission)}}));
    }
    for (const Record& step : book.bonusSteps())
        bonuses.push(Record::list({step["no"], int{book.bonusReceived(step)}}));

    Record reply = listHead(player, view);
    // `view` also forms the names of the fields, so "daily" yields `daily_mission_info`; another
    // spelling in `installMissions` would change what the client receives.
    reply.set(view + "_mission_info", info);
    reply.set(view + "_reward", rewards);
    reply.set(view + "_reward_bonus", Record::list(book.bonusSteps()));
    reply.set("bonus_reward", bonuses);
    return reply;
}

/// The claim itself ends the lesson: a player whose report of it is lost would come back to nothing to claim.
Answer claimLifetime(Call& call) {
    Player& player = call.player();
    // Players at any other point of the tutorial are left where they are.
    if (player.tutorialState() == missionLesson) player.advanceTutorial(afterMissionLesson);
    return MissionBook(player, MissionPeriod::Lifetime).claim(call.integer("no"));
}

void handlePeriod(Registry& registry, MissionPeriod period, std::string view, Code list, Code claim, Code bonus) {
    // `period` and `view` are captured by value, since the handlers outlive this call; references
    // to its parameters would dangle.
    registry.handle(list, [period, view](Call& call) { return listPeriod(call.player(), period, view); });
    registry.handle(claim,
                    [period](Call& call) { return MissionBook(call.player(), period).claim(call.integer("no")); });
    registry.handle(bonus,
                    [period](Call& call) { return MissionBook(call.player(), period).claimBonus(call.integer("no")); });
}

} // namespace

void installMissions(Registry& registry) {
    registry.observe(countEvent);
    // Runs `checkBadge` for the badge, which also counts the day for a player who never opens a
    // mission list.
    registry.onBadgeCheck(checkBadge);
    registry.handle(Code::CumulativeMissions, listLifetime);
    registry.handle(Code::ClaimCumulative, claimLifetime);
    handlePeriod(registry, MissionPeriod::Day, "daily", Code::DailyMissions, Code::ClaimDaily, Code::ClaimDailyBonus);
    handlePeriod(registry, MissionPeriod::Week, "weekly", Code::WeeklyMissions, Code::ClaimWeekly,
                 Code::ClaimWeeklyBonus);
}

} // namespace torva::server
