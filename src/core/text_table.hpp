#pragma once

#include "base/record.hpp"

#include <string>
#include <vector>

namespace torva {

/// The text of that number in the player's language, with the parameters in place of "{1}" and "{2}"; "" when the
/// table has no such row. `getTextData(2007, {3})` is "残り3回".
[[nodiscard]] std::string getTextData(int id = 1001, const std::vector<Record>& parameters = {});

/// The game's own words that the table does not hold, in the player's language: `inPlayersLanguage("報酬", "獎勵")`.
[[nodiscard]] std::string_view inPlayersLanguage(std::string_view japanese, std::string_view chinese);

} // namespace torva
