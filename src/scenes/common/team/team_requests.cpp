/*
 * Puts the team requests together and narrows their replies for the screens. Loading, filling a
 * slot and waking hand the whole reply on; storing rows and skill flags goes through `saved` and
 * reports just the outcome.
 */
#include "scenes/common/team/team_requests.hpp"
#include "protocol/team.hpp"

namespace torva {
namespace {

using RequestCode = protocol::team::Code;

// A good reply is not enough: the server must also have set `result`.
bool saved(const Reply& reply) {
    return reply.ok() && reply["result"].isSet();
}

} // namespace

// `detail` is sent in either case and only its place differs: teamNo, teamType, detail for
// `TypeFirst`, and teamNo, detail, teamType for `DetailFirst`.
void requestTeam(Owner owner, TeamAddress team, TeamKeyOrder order, OnReply onReply) {
    Request request{RequestCode::LoadTeam};
    request.number("teamNo", team.index);
    if (order == TeamKeyOrder::DetailFirst) request.number("detail", 1);
    request.number("teamType", static_cast<int>(team.type));
    if (order == TeamKeyOrder::TypeFirst) request.number("detail", 1);
    send(std::move(owner), request, std::move(onReply));
}

void requestTeamSlot(Owner owner, TeamAddress team, int slot, int charaNo, OnReply onReply, Action onTaken) {
    Request request{RequestCode::SetSlot};
    request.number("teamNo", team.index)
        .number("teamIndex", slot)
        .number("charaNo", charaNo)
        .number("teamType", static_cast<int>(team.type));
    // The hook sits on the request and not on the owner's callback, which is how it outlives the
    // owner. Without an `onTaken` none is added, as there would be nothing to call.
    if (onTaken)
        request.files([onTaken = std::move(onTaken)](const Reply& reply) {
            if (reply.ok()) onTaken();
        });
    send(std::move(owner), request, std::move(onReply));
}

// `onEnd` is copied into both callbacks, so a dropped request reports false just as a refused one
// does.
void requestTeamPositions(Owner owner, TeamAddress team, const std::vector<int>& positions,
                          std::function<void(bool stored)> onEnd) {
    send(std::move(owner),
         Request{RequestCode::SetPositions}
             .number("teamNo", team.index)
             .number("teamType", static_cast<int>(team.type))
             .list("position", positions, "/")
             .quietly()
             .onDropped([onEnd] { onEnd(false); }),
         [onEnd](const Reply& reply) { onEnd(saved(reply)); });
}

// A failure ends here without word to the caller. The type is not sent, just the index.
void requestSkillAuto(Owner owner, int teamIndex, const std::vector<int>& flags, Action onSaved) {
    send(std::move(owner), Request{RequestCode::SetSkillAuto}.number("teamNo", teamIndex).list("skillAuto", flags, "/"),
         [onSaved = std::move(onSaved)](const Reply& reply) {
             if (saved(reply)) onSaved();
         });
}

// This list is joined with commas, unlike the slashes of the rows and flags.
void requestWaking(Owner owner, const std::vector<int>& charas, OnReply onReply) {
    send(std::move(owner), Request{RequestCode::WakeMembers}.list("charaList", charas, ","), std::move(onReply));
}

} // namespace torva
