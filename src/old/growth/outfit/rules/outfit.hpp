#pragma once

#include "base/record.hpp"

#include <optional>
#include <string>
#include <vector>

/// The rules of the earlier equipment scene and its selection view, free of the display: a unit's slots and their
/// kinds, the bonus that a piece gives its wearer, which pieces a slot lists, and how the replies of wearing and
/// removing are filed into `USER_DATA`.
namespace torva::old::growth::outfit {

inline constexpr int slotCount = 5;

/// The id of the piece that an `equip_list` entry names: the entry's `eid`, or the entry itself when it is a number.
[[nodiscard]] std::string wornEid(const Record& entry);

/// "主砲", "副砲", "装甲", "設備"; empty for any other kind.
[[nodiscard]] std::string kindLabel(int kind);
/// The cell label of a status type ("HP", "砲撃" ...); empty for a type that the cells do not show.
[[nodiscard]] std::string statusLabel(std::string_view type);
/// The eight status types that the cells and the sort sums know.
[[nodiscard]] const std::vector<std::string>& statusTypes();

/// The base unit number: the partner master's `base` when above 0, else the unit's own `no`.
[[nodiscard]] int baseNumberOf(const Record& unitMaster);

/// The slot roles of a unit: the `equip_roles` rows whose `name` is the base number, by their `order` (1 to 5); at
/// most five rows are taken.
[[nodiscard]] Record slotRoles(int baseNo, const Record& equipRoles);

/// A piece's faction: `type_powerer`, or its first element when it is a list.
[[nodiscard]] int factionOf(const Record& equipMaster);

struct Bonus {
    bool raised = false;    ///< The cells show a raised value.
    bool exclusive = false; ///< The piece is the unit's own.
};
/// The exclusive bonus (the base number is the piece's `special_unit`) wins over the faction bonus (the unit's
/// `power_count` is the piece's faction).
[[nodiscard]] Bonus bonusOf(const Record& unitMaster, const Record& equipMaster);
/// The value a status row shows under the bonus: `special_val`, `power_val` or `val`.
[[nodiscard]] Record shownValue(const Record& statusRow, Bonus bonus);
/// The selection's label: "専用ボーナス", "勢力ボーナス" or empty.
[[nodiscard]] std::string bonusLabel(Bonus bonus);

/// Attaches what the scene shows of a piece: `masterData` (its `equips` row), `quality`, `item_type` and `icon` (its
/// `items` row), `no` (= `resid`) and `num` (1).
void decoratePiece(Record piece, const Record& equipMaster, const Record& itemMaster);
/// As `decoratePiece`, and the selection's `sortStatus` (each type's sum of the positive `val`s) and `power_count`.
void prepareForSelection(Record piece, const Record& equipMaster, const Record& itemMaster);

/// Whether the selection lists the piece for the slot: the unit's type is among its `type_role`, the unit wears it
/// in no slot, it is held (`hidden` present and below 1), and its kind is the slot's.
[[nodiscard]] bool listable(const Record& piece, const Record& unit, const Record& slotRole);

/// Whether a piece has reached the strengthening cap of its quality.
[[nodiscard]] bool atStrengthenCap(const Record& piece);

/// The sort choice that the selection starts from: the saved one, unless a tutorial runs or there is none.
[[nodiscard]] Record defaultEquipSort();

/// "装備しますか？", or "<name>が装備していますが付け替えますか？" for a piece that a unit wears.
[[nodiscard]] std::string wearQuestion(std::optional<std::string> wearerName);

/// The voice of a unit that puts a piece on: "sound/document/voice/NNN/NNN_Equip<k>.wav", NNN the number's last three
/// digits above 1000, else the number with at least three.
[[nodiscard]] std::string equipVoice(int unitNo, int k);

/// Files a removal (4046) that the server made.
void fileRemoval(Record unit, Record equips, const Record& piece, const Record& reply);
/// Files the removal of all the unit's pieces (4048).
void fileRemoveAll(Record unit, Record equips, const Record& reply);
/// Files a piece put on (4044): `piece` is the record chosen, `multi` whether it was a stack. Returns the worn record.
Record fileWear(Record partners, Record unit, Record equips, Record piece, bool multi, const Record& reply);

} // namespace torva::old::growth::outfit
