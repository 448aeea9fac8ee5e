#pragma once

#include "core/local_database.hpp"

/// The earlier generation's item and hero tables.
namespace torva {

/// An item that the earlier generation means otherwise than the live world: the row of its own master, absent while
/// that is not loaded, and the picture that its screens show for it.
struct EarlierOwnItem {
    Record row;
    std::string picture;
};

/// Filled by the earlier generation.
struct EarlierItemTexts {
    Upcall<std::string(const Record& item)> makeDescription;
    /// "sword", "blade" and so on for a weapon's type.
    Upcall<std::string(int type)> weaponKey;
    /// The name of an earlier status kind ("crit_dam" is "Cri力"), which the live vocabulary does not hold; empty
    /// for one that the earlier generation does not know either.
    Upcall<std::string(std::string_view type)> statusName;
    /// For a number that names another thing in each generation (its coin is the live free crystal), what its
    /// screens show for it; an empty picture for every other number, which reads as the live tables give it.
    Upcall<EarlierOwnItem(const Record& no)> ownItem;
};

/// Maps from a record's number to the record.
[[nodiscard]] Record& ITEMMASTER();
[[nodiscard]] Record& HEROMASTER();

/// Items come with their description and type names; no match gives one record that is named "アイテム".
[[nodiscard]] Record getITEMMASTER(const Record& number);
[[nodiscard]] std::vector<Record> getITEMMASTER(const std::vector<LocalCondition>& selection);

/// For a number, that hero or "NoData"; for "all", the map of the playable ones.
[[nodiscard]] Record getHEROMASTER(const Record& numberOrAll);

} // namespace torva
