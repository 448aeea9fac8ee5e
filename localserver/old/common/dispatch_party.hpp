#pragma once

#include "localserver/common/partner_dispatch.hpp"

/// The earlier dispatch of units: its board, its missions and the units it picks from. The earlier squads answer the
/// team edit (4450), and hand the dispatch's parties to it.
namespace torva::server::old {

[[nodiscard]] PartnerDispatchSetup earlierDispatchSetup();

/// Saves an earlier dispatch party from the team edit whose `tid` names one: its index + 12.
[[nodiscard]] Answer saveDispatchParty(Call& call);

} // namespace torva::server::old
