#pragma once

#include "base/calendar.hpp"

namespace torva {

/// The server's clock as the client counts it: set from a reply and advanced by the tick of the scene that set it.
[[nodiscard]] std::optional<Timestamp>& TimeMaster();

} // namespace torva
