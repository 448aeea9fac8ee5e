#pragma once

#include "localserver/handler.hpp"

namespace torva::server::old {

/// Saves an earlier dispatch party from the team edit (4450) whose `tid` names one: its index + 12.
[[nodiscard]] Answer saveDispatchParty(Call& call);

} // namespace torva::server::old
