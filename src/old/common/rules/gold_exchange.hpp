#pragma once

#include "base/record.hpp"

#include <optional>
#include <string>

/// The rules of the earlier gold exchange: how its refusals read, when the rate row shows and how its log scrolls.
namespace torva::old {

/// The level at which the exchange opens, from a refusal that reads "lv error <level>"; none for any other.
[[nodiscard]] std::optional<std::string> goldOpeningLevel(const Record& reply);
/// The toast for a refused rate request: the opening level, "no more today", or the network error.
[[nodiscard]] std::string goldRateRefusal(const Record& reply);
/// The toast for a refused exchange: the gem shortage when `info` is "gem", else the network error.
[[nodiscard]] std::string goldExchangeRefusal(const Record& reply);
/// An exchange counts only when the reply lists the exchanges made and the gems left.
[[nodiscard]] bool goldExchanged(const Record& reply);
/// The rate row is left out while the chances are used up: `chanceMax` 300 or more and `useLast` 0 or less.
[[nodiscard]] bool goldRateShown(const Record& reply);
/// How far the log scrolls with that many lines: three lines of 25 show at once.
[[nodiscard]] double goldLogRange(int lines);

} // namespace torva::old
