#pragma once

#include "base/record.hpp"

/// The earlier generation's item and hero tables.
namespace torva {

/// Maps from a record's number to the record.
[[nodiscard]] Record& ITEMMASTER();
[[nodiscard]] Record& HEROMASTER();

/// For a number, that item; for a list whose first element is a selection, the list of the items that match. Records
/// come with their description and type names, and no match gives one that is named "アイテム".
[[nodiscard]] Record getITEMMASTER(const Record& numberOrSelection);
/// For a number, that hero or "NoData"; for "all", the map of the playable ones.
[[nodiscard]] Record getHEROMASTER(const Record& numberOrAll);

} // namespace torva
