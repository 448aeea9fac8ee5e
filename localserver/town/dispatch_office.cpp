/*
 * Sends stored teams of characters out on dispatches and collects what they bring back. The board
 * decides whether a dispatch may start or be collected, and the handlers here add the check of the
 * team and the marking of its members as away or back.
 */
#include "localserver/common/dispatch_board.hpp"
#include "localserver/player/duties.hpp"
#include "localserver/town/facilities.hpp"
#include "protocol/town.hpp"

namespace torva::server::town {
namespace {

using Code = protocol::town::Code;

// Built for each use with the same key, so that the handlers work on the same office.
DispatchBoard boardOf(Player& player) {
    return {player, "dispatch_office"};
}

Answer start(Call& call) {
    Player& player = call.player();
    const int teamNo = call.integer("team_no");
    const std::vector<int> members = membersOf(loadTeam(player, TeamType::Dispatch, teamNo));
    std::vector<int> named = call.integers("team_pid");
    std::erase_if(named, [](int no) { return no <= 0; });
    // The client's list, less its empty places, must equal the stored team in order: 5, 0, 8
    // matches 5, 8, but 8, 5 does not.
    if (named != members) return Refusal::badRequest();
    std::vector<Record> rows;
    for (const int no : members)
        rows.push_back(call.master("chara_master", no));
    if (auto refusal = boardOf(player).start(call.integer("index"), members, teamNo, call.integer("percent"), rows))
        return *refusal;
    // Marked only after the board has accepted the start, so a refused one leaves them free.
    setDispatched(player, members, true);
    return {};
}

Answer collect(Call& call) {
    DispatchBoard board = boardOf(call.player());
    const int index = call.integer("index");
    // Read before collecting, while the board still has the dispatch, because the members are
    // needed afterwards to mark them as back.
    const std::vector<int> members = board.team(index);
    Record granted;
    if (auto refusal = board.collect(index, granted)) return *refusal;
    setDispatched(call.player(), members, false);
    return {{"new_items", granted}};
}

} // namespace

bool dispatchHasReturned(Player& player) {
    return boardOf(player).anyReturned();
}

void installDispatchOffice(Registry& registry) {
    registry.handle(Code::DispatchList, [](Call& call) { return boardOf(call.player()).listing(); });
    registry.handle(Code::DispatchStart, start);
    registry.handle(Code::DispatchRewards, collect);
}

} // namespace torva::server::town
