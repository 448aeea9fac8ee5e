#pragma once

#include "localserver/frame/answer.hpp"
#include "localserver/frame/registry.hpp"

/// The dispatch of partners, which the town's scene and the earlier dispatch both serve from boards of their own.
namespace torva::server {

class Player;

/// The team numbers below a dispatch party's: party `index` is team `index` + 12.
inline constexpr int teamsBeforeDispatch = 12;
/// Where a dispatch of partners keeps its board, takes its missions from and finds the player's partners.
struct PartnerDispatchSetup {
    std::string board = "partner_dispatch";
    std::string data;
    std::function<Record(Player&)> partners;
    /// The records that a return's experience is added to, where `partners` lists copies made for showing; the
    /// listed ones when not given.
    std::function<Record(Player&)> storedPartners;
    RouteOptions routes;
    /// Off where the team edit (4450) is answered by a handler that also saves other teams and hands the dispatch's
    /// parties (team number above 12) to `editPartnerTeam`.
    bool answersTeamEdit = true;
};

/// The dispatch scene, which sends partners.
void installPartnerDispatch(Registry& registry, PartnerDispatchSetup setup = {});
/// Saves the dispatch party that the team edit names: `tid` is the party's index + 12.
[[nodiscard]] Answer editPartnerTeam(Call& call, const PartnerDispatchSetup& setup);

} // namespace torva::server
