/*
 * Decides slots, bonuses, listing and wording from records alone, and writes the server's replies
 * into the player's records. A piece has to be prepared with its master rows first, because the
 * listing test, the cap check and the sorting read the fields attached there. The filing functions
 * change the records they are handed and keep two sides in step: the unit's `equip_list`, and the
 * `pid` and `slot` of each piece concerned in `equips`. Ids are matched by their decimal text.
 */
#include "old/growth/outfit/rules/outfit.hpp"

#include "core/sorting.hpp"
#include "old/common/equipment/equipment_composition.hpp"

#include <fmt/format.h>

namespace torva::old::growth::outfit {
namespace {

// Going through a 64-bit integer gives one spelling for an id, whether it serves as a map key or
// is compared with another id.
std::string key(const Record& number) {
    return fmt::format("{}", number.integer64());
}

} // namespace

std::string wornEid(const Record& entry) {
    return key(entry.isMap() ? entry["eid"] : entry);
}

std::string kindLabel(int kind) {
    switch (kind) {
    case 1: return "主砲";
    case 2: return "副砲";
    case 3: return "装甲";
    case 4: return "設備";
    default: return {};
    }
}

const std::vector<std::string>& statusTypes() {
    static const std::vector<std::string> types{"hp",           "atk",      "def",  "anti_tank",
                                                "anti_missile", "guidance", "crit", "crit_dam"};
    return types;
}

std::string statusLabel(std::string_view type) {
    static const std::vector<std::pair<std::string_view, std::string_view>> labels{
        {"hp", "HP"},         {"atk", "砲撃"},   {"def", "耐久"},      {"anti_tank", "徹甲"}, {"anti_missile", "迎撃"},
        {"guidance", "爆撃"}, {"crit", "Cri率"}, {"crit_dam", "Cri力"}};
    for (const auto& [name, label] : labels)
        if (name == type) return std::string(label);
    return {};
}

int baseNumberOf(const Record& unitMaster) {
    const int base = unitMaster["base"].integer();
    return base > 0 ? base : unitMaster["no"].integer();
}

Record slotRoles(int baseNo, const Record& equipRoles) {
    Record roles = Record::map();
    int taken = 0;
    for (const Record& row : equipRoles.values()) {
        if (!row["name"].is(baseNo)) continue;
        const int order = row["order"].integer();
        // A matching row whose order is out of range is not stored but still counts as taken:
        // orders 0, 1, 2, 3, 4 fill slots 1 to 4, and a sixth matching row is not read.
        if (order >= 1 && order <= slotCount) roles.set(order, row);
        if (++taken == slotCount) break;
    }
    return roles;
}

int factionOf(const Record& equipMaster) {
    const Record faction = equipMaster["type_powerer"];
    return faction.isList() ? faction[1].integer() : faction.integer();
}

Bonus bonusOf(const Record& unitMaster, const Record& equipMaster) {
    Bonus bonus;
    if (unitMaster["power_count"].asNumber() && unitMaster["power_count"].integer() == factionOf(equipMaster))
        bonus.raised = true;
    // A unit's own piece sets both flags, so the exclusive case has to be tested before the raised
    // one wherever a single answer is picked. With base number 12 and `special_unit` 12, the cells
    // show `special_val` even if the factions match too.
    if (baseNumberOf(unitMaster) == equipMaster["special_unit"].integer()) bonus.raised = bonus.exclusive = true;
    return bonus;
}

Record shownValue(const Record& statusRow, Bonus bonus) {
    if (bonus.exclusive) return statusRow["special_val"];
    if (bonus.raised) return statusRow["power_val"];
    return statusRow["val"];
}

std::string bonusLabel(Bonus bonus) {
    if (bonus.exclusive) return "専用ボーナス";
    if (bonus.raised) return "勢力ボーナス";
    return {};
}

void decoratePiece(Record piece, const Record& equipMaster, const Record& itemMaster) {
    piece.set("masterData", equipMaster);
    piece.set("quality", itemMaster["quality"]);
    piece.set("item_type", itemMaster["type"]);
    piece.set("icon", itemMaster["icon"]);
    piece.set("no", piece["resid"]);
    piece.set("num", 1);
}

void prepareForSelection(Record piece, const Record& equipMaster, const Record& itemMaster) {
    decoratePiece(piece, equipMaster, itemMaster);
    Record sums = Record::map();
    // Starting each known type at 0 gives pieces without that status a figure to sort by, and lets
    // the loop below recognise types that are not summed.
    for (const std::string& type : statusTypes())
        sums.set(type, 0);
    for (const Record& row : piece["status"].values()) {
        const std::string type = row["type"].text();
        // Rows of hp 10, hp 5 and atk -3 end as hp 15 and atk 0.
        if (!sums[type].present() || row["val"].number() <= 0) continue;
        sums.set(type, sums[type].number() + row["val"].number());
    }
    piece.set("sortStatus", sums);
    piece.set("power_count", factionOf(equipMaster));
}

bool listable(const Record& piece, const Record& unit, const Record& slotRole) {
    // The fallbacks differ, -1 here and -2 for the piece's types, so that two missing types do not
    // count as a match.
    const double unitType = unit["masterData"]["type"].number(-1);
    bool fits = false;
    for (const Record& type : piece["masterData"]["type_role"].values())
        fits = fits || type.number(-2) == unitType;
    if (!fits) return false;
    // Only this unit's own entries are looked at. A piece worn by another unit stays in the list
    // and can be moved over.
    for (const Record& worn : unit["equip_list"].values())
        if (wornEid(worn) == key(piece["eid"])) return false;
    if (!piece["hidden"].asNumber() || piece["hidden"].number() >= 1) return false;
    // The piece's kind has to be a number, and a slot without a role falls back to -1, so a
    // missing kind does not pass as equal.
    return piece["masterData"]["type"].asNumber() &&
           piece["masterData"]["type"].number() == slotRole["type"].number(-1);
}

bool atStrengthenCap(const Record& piece) {
    return piece["strenlevel"].integer() >= strengthenCap(piece["quality"].integer());
}

Record defaultEquipSort() {
    return Record::map({{"sortKey", "atk"},
                        {"sortKeyName", "砲撃"},
                        {"sortChild", "sortStatus"},
                        {"order", sortOrderName(SortOrder::Descending)},
                        {"is_filter", 0}});
}

std::string wearQuestion(std::optional<std::string> wearerName) {
    if (!wearerName) return "装備しますか？";
    return *wearerName + "が装備していますが付け替えますか？";
}

std::string equipVoice(int unitNo, int k) {
    // 1005 becomes 005 and 7 becomes 007, while 1000 itself stays 1000.
    const std::string no = fmt::format("{:03}", unitNo > 1000 ? unitNo % 1000 : unitNo);
    return fmt::format("sound/document/voice/{}/{}_Equip{}.wav", no, no, k);
}

void fileRemoval(Record unit, Record equips, const Record& piece, const Record& reply) {
    unit.set("status", reply["chara_status"]);
    unit.set("statusDetail", reply["chara_statusDetail"]);
    Record own = equips[key(piece["eid"])];
    if (own.isMap()) {
        own.set("pid", 0);
        own.set("slot", 0);
    }
    // When the reply names a stack, the piece taken off is merged into it: a stack of 2 becomes 3
    // and the single record goes. If the stack is the piece itself, nothing is merged, since
    // erasing it would lose the record just counted up.
    if (reply["equip_multi_eid"].asNumber()) {
        Record stack = equips[key(reply["equip_multi_eid"])];
        if (stack.isMap() && key(stack["eid"]) != key(piece["eid"])) {
            stack.set("equip_num", stack["equip_num"].integer() + 1);
            equips.erase(key(piece["eid"]));
        }
    }
    // The entry removed is that of the slot the reply names, not one passed in by the caller.
    unit.child("equip_list").erase(key(reply["slot"]));
}

void fileRemoveAll(Record unit, Record equips, const Record& reply) {
    unit.set("status", reply["chara_status"]);
    unit.set("statusDetail", reply["chara_statusDetail"]);
    // The list tells which pieces to release, so it is emptied only after this loop.
    for (const Record& worn : unit["equip_list"].values()) {
        const std::string eid = wornEid(worn);
        Record piece = equips[eid];
        if (piece.isMap()) {
            piece.set("pid", 0);
            piece.set("slot", 0);
        }
        if (reply["hidden_eid"][eid].present()) equips.erase(eid);
    }
    // Here the reply gives a count for each stack, so the number is set, not raised by one as in a
    // single removal.
    for (const auto& [eid, count] : reply["equip_multi_eid"].entries()) {
        Record stack = equips[eid];
        if (stack.isMap()) stack.set("equip_num", count);
    }
    unit.set("equip_list", Record::map());
}

Record fileWear(Record partners, Record unit, Record equips, Record piece, bool multi, const Record& reply) {
    const Record wear = reply["wear_equip"];
    Record equipList = unit.child("equip_list");
    // The piece that was in the slot is released first, before its entry is overwritten below.
    const Record before = equipList[key(wear["slot"])];
    if (before.present()) {
        Record replaced = equips[wornEid(before)];
        if (replaced.isMap()) {
            replaced.set("pid", 0);
            replaced.set("slot", 0);
        }
    }
    Record worn = piece;
    if (multi) {
        piece.set("equip_num", piece["equip_num"].integer() - 1);
        // One copy leaves the stack: a stack of 3 keeps 2, and the copy put on gets its own record
        // under the reply's `eid`. It is a clone because the reply's row itself goes into
        // `equip_list`, and the two should not change together.
        worn = wear.clone();
        equips.set(key(wear["eid"]), worn);
    }
    unit.set("status", reply["chara_status"]);
    unit.set("statusDetail", reply["chara_statusDetail"]);
    // This follows the release above, so a piece that already sat in this slot ends up marked as
    // worn.
    worn.set("pid", wear["pid"].number());
    worn.set("slot", wear["slot"].number());
    equipList.set(key(reply["slot"]), wear);
    if (reply["old_chara_pid"].asNumber() && reply["old_chara_pid"].number() > 0) {
        Record other = partners[key(reply["old_chara_pid"])];
        // When the former wearer is this same unit, its status and list were just filed; going on
        // would overwrite the status and could erase the new entry.
        if (other.isMap() && !other.sharesObjectWith(unit)) {
            other.set("status", reply["old_chara_status"]);
            other.set("statusDetail", reply["old_chara_statusDetail"]);
            other.child("equip_list").erase(key(reply["old_chara_slot"]));
        }
    }
    return worn;
}

} // namespace torva::old::growth::outfit
