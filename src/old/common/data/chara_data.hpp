#pragma once

#include "base/record.hpp"

namespace torva::old {

/// The earlier character of that number, with at least `name`: its hero master, else its `roles` row, else a record
/// whose `name` is empty.
[[nodiscard]] Record getCharaData(const Record& no);

} // namespace torva::old
