/*
 * Chooses the buttons of a member's row from who is looking, whose row it is and the list's mode,
 * and gives the words for them. The player's own row is settled first, so the cases after it
 * concern other members.
 */
#include "scenes/guild/rules/member_actions.hpp"

namespace torva::guild {

MemberButtons memberButtons(const GuildState& state, const Record& member, MemberListMode mode) {
    using enum MemberAction;
    if (sameNumber(member["uid"], state.guild_user["uid"])) {
        if (mode.transferring) return {.outer = EndTransfer};
        return state.isMaster() ? MemberButtons{BeginTransfer, Leave} : MemberButtons{.outer = Leave};
    }
    if (!state.isMaster()) return {};
    if (mode.transferring) return {.outer = Transfer};
    // Comes before the look at `mayAppoint`, so a submaster can be deposed even while no one may
    // be appointed.
    if (sameNumber(member["user_post"], state.user_post["SUBMASTER"])) return {Expel, Depose};
    return mode.mayAppoint ? MemberButtons{Expel, Appoint} : MemberButtons{.inner = Expel};
}

std::string_view captionOf(MemberAction action) {
    switch (action) {
    case MemberAction::Leave: return "脱退";
    case MemberAction::BeginTransfer:
    case MemberAction::Transfer: return "譲渡";
    case MemberAction::EndTransfer: return "戻る";
    case MemberAction::Expel: return "追放";
    case MemberAction::Depose: return "解任";
    case MemberAction::Appoint: return "任命";
    }
    // Reached just by a value outside the enumeration, as the switch returns for every named
    // action.
    return {};
}

std::string_view officeLabel(const Record& member) {
    return member["user_post"].is(1) ? "管理者" : member["user_post"].is(2) ? "副管理者" : "";
}

} // namespace torva::guild
