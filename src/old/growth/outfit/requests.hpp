#pragma once

#include "core/request.hpp"
#include "protocol/old/growth.hpp"

/// The requests of the earlier equipment scene and its selection view, typed.
namespace torva::old::growth::outfit {

using RequestCode = protocol::old::growth::Code;

/// Puts the piece on the unit's slot; `multi` when the piece's record stands for several copies.
[[nodiscard]] Request wearRequest(const Record& pid, int slot, const Record& eid, bool multi);
[[nodiscard]] Request takeOffRequest(const Record& pid, int slot);
[[nodiscard]] Request takeOffAllRequest(const Record& pid);

} // namespace torva::old::growth::outfit
