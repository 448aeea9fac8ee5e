/*
 * Turns typed arguments into the requests of the squad and enhancement screens, each a code with
 * named fields, which the caller then sends. Saving a squad and a union sortie both write the
 * units through `teamPidText`, so the two carry the same comma-separated form.
 */
#include "old/growth/parts/squad_requests.hpp"

#include "old/growth/rules/squads.hpp"

namespace torva::old::growth {

Request squadLoadRequest(int firstSquad) {
    return std::move(Request{SquadCode::SquadLoad}.number("tid", firstSquad));
}

Request squadSaveRequest(int squad, const Record& teamPid) {
    return std::move(Request{SquadCode::SquadSave}
                         .number("tid", squad)
                         .text("team_pid", teamPidText(teamPid))
                         .number("team_leader_pos", 1));
}

Request unionSortieRequest(const Record& teamPid, std::optional<int> recovery) {
    Request request{SquadCode::UnionSortie};
    request.text("team_pid", teamPidText(teamPid));
    // Without a recovery squad the field is left out altogether rather than sent as 0.
    if (recovery) request.number("recovery", *recovery);
    return request;
}

Request healRequest(int squad, int slot) {
    return std::move(Request{SquadCode::Heal}.number("team_id", squad).number("slot", slot));
}

Request enhanceLoadRequest(const Record& pid) {
    return std::move(Request{SquadCode::EnhanceLoad}.value("pid", pid));
}

Request remodelRequest(const Record& pid, int board, int cell) {
    return std::move(Request{SquadCode::Remodel}.value("pid", pid).number("boardNo", board).number("cellNo", cell));
}

// `payment` goes in as given, so it must already be in the "item:count" form; `key` travels as
// text and `retry` as 1 or 0.
Request limitBreakRequest(const LimitBreak& what) {
    return std::move(Request{SquadCode::LimitBreak}
                         .value("pid", what.pid)
                         .text("key", std::to_string(what.key))
                         .number("retry", what.retry ? 1 : 0)
                         .text("breakItem", what.payment)
                         .number("breakMax", what.breakMax));
}

} // namespace torva::old::growth
