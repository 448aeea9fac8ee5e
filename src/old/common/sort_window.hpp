#pragma once

#include "core/sorting.hpp"
#include "toolkit/dialog.hpp"

/// The earlier form of the sort window. The earlier scenes read their choice from "sort_data_PARTNER_<SERVER_NO>" and
/// "sort_data_EQUIP_<SERVER_NO>" in the documents folder, with the fields `sortKey`, `sortKeyName`, `sortChild`,
/// `order`, `filter` and `is_filter`; the live window keeps its own choice in the caches folder.
namespace torva::old {

/// The last confirmed choice of a kind: the saved record, or the kind's default one (the first key, descending for
/// "PARTNER", whose first key is the combat power `fp` of `status`).
[[nodiscard]] Record readSortChoice(ListKind kind);
void saveSortChoice(ListKind kind, const Record& choice);

/// The sort's record the way the earlier scenes read it.
using OnSortChoice = std::function<void(const std::vector<Record>& sorted, const Record& choice)>;

/// The live window over `list`, starting from the saved choice; "実行" saves the earlier record and calls back.
CheckWindow makeSortWindow(Owner owner, std::vector<Record> list, ListKind kind, OnSortChoice onChoice);

/// The list sorted and filtered by a saved choice.
[[nodiscard]] std::vector<Record> applySortChoice(std::vector<Record> list, ListKind kind, const Record& choice);

} // namespace torva::old
