/*
 * Reads and updates a union member's donation counts, which are stored with the day of the last
 * donation. Nothing here resets them on a schedule: donationsOf compares the stored day with today
 * and gives zero for counts that have run out. countDonation adds on top of that reading, so that
 * old counts restart instead of growing, and memberListRow shows the same reading.
 */
#include "localserver/old/union/donations.hpp"

#include "base/calendar.hpp"
#include "localserver/frame/call.hpp"
#include "localserver/player/player.hpp"

namespace torva::server::old {
namespace {

std::int64_t dayOf(Call& call) {
    return call.now() / secondsPerDay;
}

/// The weeks start on Mondays: the first day, 1 January 1970, was a Thursday.
std::int64_t weekOf(std::int64_t day) {
    // Day 3, a Sunday, gives 6 / 7 = 0; day 4, a Monday, gives 7 / 7 = 1.
    return (day + 3) / 7;
}

} // namespace

Donations donationsOf(Call& call, const Record& member) {
    const std::int64_t day = dayOf(call);
    const std::int64_t last = member["donate_day"].integer64(-1);
    const bool thisWeek = last >= 0 && weekOf(last) == weekOf(day);
    // A sample member's figures stand as they are given.
    if (member["donate_day"].absent())
        return {.weekly = member["donate_weekly"].integer64(),
                .total = member["donate_total"].integer64(),
                .today = member["donate_today"].integer64()};
    // If the last donation was on day 3 and today is day 4, the week and the day both read 0 while
    // the total stays.
    return {.weekly = thisWeek ? member["donate_weekly"].integer64() : 0,
            .total = member["donate_total"].integer64(),
            .today = last == day ? member["donate_today"].integer64() : 0};
}

void countDonation(Call& call, Record member, const Record& option) {
    const Donations before = donationsOf(call, member);
    member.set("donate_weekly", before.weekly + option["guild_exp"].integer64());
    member.set("donate_total", before.total + option["guild_exp"].integer64());
    member.set("donate_today", before.today + option["progress"].integer64());
    // A sample member gets its day here, so its given figures run out like the others' from then
    // on.
    member.set("donate_day", dayOf(call));
}

Record memberListRow(Call& call, Player& player, const Record& member, MemberNumber number) {
    const Donations given = donationsOf(call, member);
    const Record logout = player.document()["last_logout"].integer64(call.now());
    const bool shown = number == MemberNumber::Shown;
    Record row = shown ? Record::map({{"uid", player.uid()}}) : Record::map();
    row.set("name", player.name());
    row.set("user_post", member["post"]);
    row.set("favorite_partner", player.document()["favorite_partner"]);
    row.set("level", player.level());
    row.set("donate_weekly", given.weekly);
    row.set("donate_total", given.total);
    row.set("donate_today", given.today);
    row.set("fp", player.level() * 250);
    row.set("userData",
            shown ? Record::map({{"uid", player.uid()}, {"logout", logout}}) : Record::map({{"logout", logout}}));
    return row;
}

} // namespace torva::server::old
