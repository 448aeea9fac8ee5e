#pragma once

#include "core/reply.hpp"
#include "platform/owner.hpp"

/// The requests of the partners' dispatch. A team is its unit ids by slot, with -1 for an empty one.
namespace torva {

/// Fetches the missions, their conditions and whatever unit and item tables the cache lacks. `onReply` hears the
/// missions, or the first refusal.
void requestPartnerMissions(Owner owner, OnReply onReply);
void requestPartnerFormation(Owner owner, int index, OnReply onReply);
void requestPartnerTeamEdit(Owner owner, int index, const std::vector<int>& team, OnReply onReply);
void requestPartnerStart(Owner owner, int index, const std::vector<int>& team, double rate, OnReply onReply);
void requestPartnerCancel(Owner owner, int index, OnReply onReply);
void requestPartnerRewards(Owner owner, int index, OnReply onReply);

[[nodiscard]] std::vector<int> partnerIds(const Record& list);

} // namespace torva
