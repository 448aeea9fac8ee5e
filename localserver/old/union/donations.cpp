#include "localserver/old/union/donations.hpp"

#include "base/calendar.hpp"
#include "localserver/frame/call.hpp"

namespace torva::server::old {
namespace {

std::int64_t dayOf(Call& call) {
    return call.now() / secondsPerDay;
}

/// The weeks start on Mondays: the first day, 1 January 1970, was a Thursday.
std::int64_t weekOf(std::int64_t day) {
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
    return {.weekly = thisWeek ? member["donate_weekly"].integer64() : 0,
            .total = member["donate_total"].integer64(),
            .today = last == day ? member["donate_today"].integer64() : 0};
}

void countDonation(Call& call, Record member, const Record& option) {
    const Donations before = donationsOf(call, member);
    member.set("donate_weekly", before.weekly + option["guild_exp"].integer64());
    member.set("donate_total", before.total + option["guild_exp"].integer64());
    member.set("donate_today", before.today + option["progress"].integer64());
    member.set("donate_day", dayOf(call));
}

} // namespace torva::server::old
