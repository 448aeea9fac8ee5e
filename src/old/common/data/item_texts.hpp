#pragma once

#include "base/record.hpp"

#include <string>
#include <string_view>
#include <vector>

/// The words that the earlier generation makes from an item or equipment record on the client: its description, the
/// labels of its statuses and the names of its equipment type.
namespace torva::old {

struct StatusLabel {
    std::string key;
    std::string label;
};

/// The status labels in their order ("numIndex", also for an empty form); "keyIndex" gives them as a map from key
/// to label, as a record; any other form gives an empty table.
[[nodiscard]] std::vector<StatusLabel> descriptionTable();
[[nodiscard]] Record descriptionTable(std::string_view form);

/// An item master record's short description: its status lines for equipment, or when forced, else a sentence by
/// its type.
[[nodiscard]] std::string makeDescription(const Record& item, bool force = false);

/// The attribute names by number, "1" to "6".
[[nodiscard]] Record getAttributionTable();

/// What `checkEquipTypeName` gives.
enum class EquipTypeWord {
    MotionKey, ///< "sword", "blade" ...: weapons only.
    Name,      ///< "剣", "重装体" ...
    SlotKind,  ///< "weapon", "armor", "helmet" or "amulet".
};

/// One word of an earlier equipment type, "" for a type that the table lacks.
[[nodiscard]] std::string checkEquipTypeName(int type, EquipTypeWord word = EquipTypeWord::MotionKey);
/// As the earlier screens call it: both taken as numbers, so "7" works; a mode that is absent, 0 or no number gives
/// the motion key, 1 the name and any other number the slot kind.
[[nodiscard]] std::string checkEquipTypeName(const Record& type, const Record& mode = {});

} // namespace torva::old
