#pragma once

#include "base/record.hpp"

#include <vector>

/// The rules of the earlier invite-code input.
namespace torva::old {

/// The text number of the toast for a refused code: the first reason word that the failing reply's `info` or
/// `messe` names, in the order "already", "lv", "inviteMax", "inviteId"; 600072 for any other.
[[nodiscard]] int inviteRefusalText(const Record& reply);
/// A typed code that holds "&" or "@" would add or change an item of the request; it is refused with this text.
inline constexpr int badInviteCodeText = 600071;

/// The candidates, the latest login first.
[[nodiscard]] std::vector<Record> candidatesByLogin(const Record& list);
/// How far the candidates' list scrolls: three rows of 61 show at once.
[[nodiscard]] double candidateScrollRange(std::size_t rows);

} // namespace torva::old
