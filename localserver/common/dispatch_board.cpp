/*
 * Runs a board of dispatch slots. A free slot offers a mission that changes with time and with the
 * number of collected trips. Starting stores a trip with its mission, end time, team and bonus
 * rate; collecting or cancelling erases it. Trips and collection counts live in the player's
 * state, the slots and missions in a data file.
 */
#include "localserver/common/dispatch_board.hpp"

#include "base/dispatch_conditions.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace torva::server {
namespace {

enum class SlotState { Offered = 1, Away = 2 };

} // namespace

// The name "partner_dispatch" reads town/partner_dispatch.json. A data path changes only where the
// rules come from; the state stays under the name.
DispatchBoard::DispatchBoard(Player& player, std::string_view name, std::string_view data)
    : player_(player), rules_(player.call().data(data.empty() ? fmt::format("town/{}.json", name) : std::string(data))),
      trips_(player.state(name).child("trips")), collected_(player.state(name).child("collected")) {}

Record DispatchBoard::listing() const {
    Record slots = Record::map();
    // Slots must be numbered without gaps, as the count stops at the first missing one.
    for (int index = 1; has(index); ++index)
        slots.set(index, slotRecord(index));
    return Record::map({{"common_delegation_info", slots}});
}

Record DispatchBoard::slotRecord(int index) const {
    const Record trip = trips_[index];
    const Record data = mission(index);
    // For a trip, the seconds until it ends, never below 0. For an offer, the seconds until the
    // next renewal: with a period of 3600 and a time of 7300, that is 3600 - 100 = 3500.
    const Timestamp left = trip.present() ? std::max<Timestamp>(trip["ends"].integer64() - now(), 0)
                                          : renewalPeriod() - now() % renewalPeriod();
    return Record::map({{"order", index},
                        {"state", static_cast<int>(trip.present() ? SlotState::Away : SlotState::Offered)},
                        {"last_time", left},
                        {"team_no", trip["team_no"].integer()},
                        {"reward", data["reward_common"]},
                        {"reward_extra", data["reward_extra"]},
                        {"data", data}});
}

bool DispatchBoard::anyReturned() const {
    return std::ranges::any_of(trips_.values(),
                               [this](const Record& trip) { return trip["ends"].integer64() <= now(); });
}

// Renewals passed plus trips collected, wrapped around the slot's missions and counted from 1.
// With 10 renewals, 1 collected and 4 missions, 11 % 4 + 1 gives mission 4; one more collection
// gives mission 1.
int DispatchBoard::offer(int index) const {
    // At least 1, so that a slot without missions does not divide by zero.
    const int missions = std::max(rules_["slots"][index].size(), 1);
    return static_cast<int>((now() / renewalPeriod() + collected_[index].integer()) % missions) + 1;
}

// A trip keeps the mission number it started with, so a renewal while the team is out does not
// change it.
Record DispatchBoard::mission(int index) const {
    return rules_["slots"][index][trips_[index]["mission"].integer(offer(index))];
}

std::vector<int> DispatchBoard::team(int index) const {
    std::vector<int> members;
    for (const Record& member : trips_[index]["team"].values())
        members.push_back(member.integer());
    return members;
}

std::vector<int> DispatchBoard::awayElsewhere(int index) const {
    std::vector<int> away;
    for (int other = 1; has(other); ++other)
        if (other != index) std::ranges::copy_if(team(other), std::back_inserter(away), [](int id) { return id > 0; });
    return away;
}

/// As the client works it out: each condition met adds its rate, up to a hundred.
double DispatchBoard::earnedRate(int index, const std::vector<Record>& memberRows) const {
    std::vector<Record> members = memberRows;
    // Members without a master row are dropped before any condition looks at them.
    std::erase_if(members, std::mem_fn(&Record::absent));
    const Record bonus = rules_["bonus"];
    const std::array<std::string, 3> names{bonus["traits"][1].text(), bonus["traits"][2].text(),
                                           bonus["traits"][3].text()};
    const DispatchTraits traits{names[0], names[1], names[2]};
    double rate = 0;
    for (const Record& no : mission(index)["condition"].values()) {
        const Record condition = player_.call().master(bonus["conditions"].text(), no.integer());
        if (condition.present() && meetsDispatchCondition(members, condition, traits))
            rate = withDispatchRate(rate, condition);
    }
    return rate;
}

Refused DispatchBoard::start(int index, const std::vector<int>& team, int teamNo, int percent,
                             const std::vector<Record>& memberRows) {
    if (!has(index) || std::ranges::none_of(team, [](int id) { return id > 0; })) return Refusal::badRequest();
    const std::vector<int> away = awayElsewhere(index);
    const bool teamIsOut =
        std::ranges::any_of(trips_.values(), [teamNo](const Record& trip) { return trip["team_no"].is(teamNo); });
    if (trips_[index].present() || teamIsOut) return Refusal{"派遣中です"};
    if (std::ranges::find_first_of(team, away) != team.end()) return Refusal{"派遣中のキャラが編成されています"};
    // The mission and its duration are both read while the slot is still free, so both come from
    // the offer. The rate is capped at what the team earns: a claim of 80 with 55 earned is stored
    // as 55.
    trips_.set(index, Record::map({{"mission", offer(index)},
                                   {"ends", now() + mission(index)["date2"].integer64()},
                                   {"team", Record::list({team.begin(), team.end()})},
                                   {"team_no", teamNo},
                                   {"percent", std::clamp<double>(percent, 0, earnedRate(index, memberRows))}}));
    player_.announce({EventKind::DispatchStarted, mission(index)["no"].integer()});
    return {};
}

// Gives no reward and leaves the collection count alone, so the slot offers the same mission again
// until the next renewal.
Refused DispatchBoard::cancel(int index) {
    if (trips_[index].absent()) return Refusal{"派遣していません"};
    trips_.erase(index);
    return {};
}

Refused DispatchBoard::collect(int index, Record& granted) {
    const Record trip = trips_[index];
    if (trip.absent() || trip["ends"].integer64() > now()) return Refusal{"派遣はまだ完了していません"};
    // Read before the trip is erased, after which `mission` would return the slot's next offer.
    const Record data = mission(index);
    std::vector<Goods> rewards = goodsFrom(data["reward_common"]);
    // Each extra reward is drawn separately, so a team may bring back some of them, all or none.
    for (const Goods& extra : goodsFrom(data["reward_extra"]))
        if (player_.call().chance(trip["percent"].number())) rewards.push_back(extra);
    granted = player_.grant(rewards);
    trips_.erase(index);
    collected_.set(index, collected_[index].integer() + 1);
    player_.announce({EventKind::Dispatched, data["no"].integer()});
    return {};
}

} // namespace torva::server
