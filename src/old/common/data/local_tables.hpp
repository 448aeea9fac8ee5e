#pragma once

#include "platform/database.hpp"

#include <string_view>
#include <vector>

/// The shapes of the earlier local database's tables: the only table and column names that its statements use.
namespace torva::old {

/// Every table the device may hold, the language variants among them; null for a name that is none of them.
[[nodiscard]] const db::Table* localTableShape(std::string_view name);
[[nodiscard]] const std::vector<db::Table>& localTableShapes();

/// The tables of what the player owns, which a reload refills from the server, and the master tables that the first
/// filling brings.
[[nodiscard]] bool isPlayerTable(std::string_view name);
[[nodiscard]] bool isMasterTable(std::string_view name);

/// The language that a variant table's name ends in.
inline constexpr std::string_view variantSuffix = "_tw";

} // namespace torva::old
