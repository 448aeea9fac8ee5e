/*
 * Answers the requests of the partner dispatch scene on top of a DispatchBoard. The board handles
 * slots, times and rewards, while this code checks teams against the player's partners and gives
 * the returning members experience. A setup chooses the board, its data, the partner records and
 * the routes, so several dispatches can share these handlers.
 */
#include "localserver/common/partner_dispatch.hpp"
#include "localserver/common/dispatch_board.hpp"
#include "localserver/player/partners.hpp"
#include "protocol/partner_dispatch.hpp"

#include <algorithm>
#include <memory>

namespace torva::server {
namespace {

using Code = protocol::partner_dispatch::Code;

constexpr std::size_t places = 6;

// Made anew for each request; what must last is in the player's state.
DispatchBoard boardOf(Call& call, const PartnerDispatchSetup& setup) {
    return {call.player(), setup.board, setup.data};
}

Record partnersFor(Call& call, const PartnerDispatchSetup& setup) {
    return setup.partners ? setup.partners(call.player()) : partnersOf(call.player());
}

Record listOf(const std::vector<int>& ids) {
    return Record::list({ids.begin(), ids.end()});
}

/// The request's team; nothing unless it fills the places with different partners of the player's own.
std::optional<std::vector<int>> namedTeam(Call& call, const PartnerDispatchSetup& setup) {
    const std::vector<int> team = call.integers("team_pid");
    const Record partners = partnersFor(call, setup);
    // Places at 0 or below are empty and may repeat, but a partner may appear once. A 7 and five
    // -1 pass, two 7s do not. A team with no partner at all also passes here, and is refused by
    // the board's start.
    const auto fits = [&](int pid) {
        return pid <= 0 || (partners[pid].present() && std::ranges::count(team, pid) == 1);
    };
    if (team.size() != places || !std::ranges::all_of(team, fits)) return std::nullopt;
    return team;
}

Answer list(Call& call, const PartnerDispatchSetup& setup) {
    Record reply = boardOf(call, setup).listing();
    reply.set("partners", partnersFor(call, setup));
    return reply;
}

Answer showFormation(Call& call, const PartnerDispatchSetup& setup) {
    const DispatchBoard board = boardOf(call, setup);
    const int index = call.integer("index");
    if (!board.has(index)) return Refusal::badRequest();
    std::vector<int> team = board.team(index);
    // A free slot has no team, so it is shown as six empty places.
    team.resize(places, -1);
    return {{"team_pid", listOf(team)}, {"in_delegation_pid", listOf(board.awayElsewhere(index))}};
}

Answer start(Call& call, const PartnerDispatchSetup& setup) {
    const auto team = namedTeam(call, setup);
    const int index = call.integer("index");
    DispatchBoard board = boardOf(call, setup);
    if (!team || !board.has(index)) return Refusal::badRequest();
    // Only filled places give a row, as these are what the mission's conditions are tested on.
    std::vector<Record> rows;
    for (const int pid : *team)
        if (pid > 0) rows.push_back(call.master("roles", partnersFor(call, setup)[pid]["no"].integer()));
    // Slot 1 goes out as team 13, slot 2 as team 14.
    if (auto refusal = board.start(index, *team, index + teamsBeforeDispatch, call.integer("percent"), rows))
        return *refusal;
    return {};
}

Answer cancel(Call& call, const PartnerDispatchSetup& setup) {
    if (auto refusal = boardOf(call, setup).cancel(call.integer("index"))) return *refusal;
    return {};
}

Answer collect(Call& call, const PartnerDispatchSetup& setup) {
    DispatchBoard board = boardOf(call, setup);
    const int index = call.integer("index");
    // The members and the experience are read before collecting, which erases the trip: afterwards
    // the team would be empty and the mission the next offer.
    const std::vector<int> members = board.team(index);
    const int exp = board.mission(index)["exp"].integer();
    Record granted;
    if (auto refusal = board.collect(index, granted)) return *refusal;

    Record team = Record::list();
    // The experience is written into these records, so they must be the stored ones and not copies
    // made for display.
    const Record stored = setup.storedPartners ? setup.storedPartners(call.player()) : partnersFor(call, setup);
    for (const int pid : members) {
        Record partner = stored[pid];
        // Skips empty places and partners that the player no longer has.
        if (partner.absent()) continue;
        // Each member gets the mission's full experience, not a share of it.
        partner.set("exp", partner["exp"].integer64() + exp);
        team.push(Record::map({{"no", partner["no"]}, {"pid", pid}, {"getexp", exp}, {"exp", partner["exp"]}}));
    }
    return {{"new_items", granted}, {"team", team}};
}

} // namespace

// Only saves the party. A dispatch takes its members from its own start request, not from here.
Answer editPartnerTeam(Call& call, const PartnerDispatchSetup& setup) {
    const auto team = namedTeam(call, setup);
    if (!team) return Refusal::badRequest();
    const Record info =
        Record::map({{"team_pid", listOf(*team)}, {"team_leader_pos", call.integer("team_leader_pos")}});
    call.player().state("partner_teams").set(call.integer("tid"), info);
    return {{"team_info", info}};
}

void installPartnerDispatch(Registry& registry, PartnerDispatchSetup setup) {
    // The handlers run long after this function has returned, so each holds a share of the setup
    // to keep it alive.
    const auto shared = std::make_shared<const PartnerDispatchSetup>(std::move(setup));
    const auto route = [&registry, shared](Code code, Answer (*handler)(Call&, const PartnerDispatchSetup&)) {
        registry.handle(
            code, [shared, handler](Call& call) { return handler(call, *shared); }, shared->routes);
    };
    route(Code::List, list);
    route(Code::Formation, showFormation);
    if (shared->answersTeamEdit) route(Code::EditTeam, editPartnerTeam);
    route(Code::Start, start);
    route(Code::Cancel, cancel);
    route(Code::Collect, collect);
}

} // namespace torva::server
