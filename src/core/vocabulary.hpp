#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The game's fixed words: statuses, equipment slots, factions and vehicle classes, in the player's language: a word
/// of a text number from the text table, any other from the table's own Japanese or Traditional Chinese form.
namespace torva {

/// Skill and buff data name a status by its group and its position there, counted from 1.
enum class StatusGroup { Unit = 1, Resistance = 2, Ailment = 3, Special = 4, Element = 5 };

/// The battle counts hate as the ninth unit status, which moves `anti_def` to the tenth place.
enum class Hate { Without, With };

struct StatusType {
    std::string type; ///< The key in a record's `status`.
    std::string name;
    std::string miniName; ///< Of unit statuses only, as is the display order.
    int order = 0;
};

/// A whole group by position; empty for a number that is no group.
[[nodiscard]] std::vector<StatusType> getStatusType(StatusGroup group, Hate hate = Hate::Without);
[[nodiscard]] std::optional<StatusType> getStatusType(StatusGroup group, int position, Hate hate = Hate::Without);
/// The first entry with that key in any group, so "fire" is the resistance and never the element.
[[nodiscard]] std::optional<StatusType> getStatusType(std::string_view type, Hate hate = Hate::Without);
/// The unit statuses as detail panels list them.
[[nodiscard]] std::vector<StatusType> statusesInDisplayOrder();

struct NumberedName {
    int no = 0;
    std::string name;
};

enum class FairySlot { Without, With };
inline constexpr int fairySlotNo = 8;

/// The equipment slots.
[[nodiscard]] std::vector<NumberedName> getEquipType(FairySlot fairySlot = FairySlot::Without);
[[nodiscard]] std::optional<NumberedName> getEquipType(int no, FairySlot fairySlot = FairySlot::Without);

/// The factions; 0 is none.
[[nodiscard]] std::vector<NumberedName> getPowerType();
[[nodiscard]] std::optional<NumberedName> getPowerType(int no);

struct CharaType {
    int no = 0;
    std::string name;
    std::string shortName;
};

/// The vehicle classes, 1 to 6.
[[nodiscard]] std::vector<CharaType> getCharaType();
[[nodiscard]] std::optional<CharaType> getCharaType(int no);

} // namespace torva
