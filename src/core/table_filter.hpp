#pragma once

#include "base/record.hpp"

/// The filters of the older table requests, in the server database's query language. Names and texts are quoted, so
/// that no value can change a filter's structure.
namespace torva {

/// Whether every byte is an ASCII digit; true for the empty text.
[[nodiscard]] bool isHanAlphaNum(std::string_view text);

/// Plain entries must all hold; a list under `id`, `mid`, `no` or `score` adds alternatives; `cOR` and `cAND` hold
/// groups; `freeFields` is a fragment that the caller wrote.
[[nodiscard]] std::string conditionFilter(const Record& condition);
/// The members of a group, joined by " OR " or " AND ". Members that are collections are alternatives of one another.
[[nodiscard]] std::string tableExplode(const Record& members, std::string_view joiner);
/// One equality for each entry.
[[nodiscard]] std::string keyFilter(const Record& key);

} // namespace torva
