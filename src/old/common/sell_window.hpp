#pragma once

#include "base/record.hpp"
#include "platform/display.hpp"

#include <functional>
#include <vector>

/// The earlier sell window: asks "inventory.php" whether the records may be sold, confirms, sells, and files the
/// result into the local tables.
namespace torva::old {

/// "<id>*<no>*<qty>" joined by "-"; a missing `qty` counts as 1.
[[nodiscard]] std::string sellList(const std::vector<Record>& records);

/// Kind "eq" or "item". `onDone` runs whenever the confirmation closes, with `sellDone` true only after a sale; a
/// refused check shows its notice and calls nothing.
Group makeSellWindow(std::string_view kind, const std::vector<Record>& records,
                     std::function<void(const Record& result)> onDone);

} // namespace torva::old
