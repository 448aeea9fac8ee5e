#pragma once

#include "base/record.hpp"
#include "platform/display.hpp"

#include <functional>
#include <vector>

/// The earlier sell window: asks "inventory.php" what the records would bring, confirms, sells, files the result into
/// the local tables, and counts the coin balance up to its new value.
namespace torva::old {

/// "<id>*<no>*<qty>" joined by "-"; a missing `qty` counts as 1.
[[nodiscard]] std::string sellList(const std::vector<Record>& records);

/// The price that a check or a sale reports: `agold` less `bgold`, 0 when either is missing.
[[nodiscard]] double salePrice(const Record& reply);

/// Kind "eq" or "item". The group fills when the server has answered; a dead group when there is nothing to sell (no
/// record, or one without an `id`). `onDone` runs whenever the confirmation closes, with `sellDone` true only after
/// a sale; a refused check shows its notice and calls nothing.
Group makeSellWindow(std::string_view kind, const std::vector<Record>& records,
                     std::function<void(const Record& result)> onDone);

} // namespace torva::old
