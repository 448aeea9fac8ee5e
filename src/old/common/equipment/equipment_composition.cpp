/*
 * Works out the rules of a composition from plain numbers and keeps no state. Only fileComposition
 * writes, and it changes just the records found through the `equips` it is given.
 */
#include "old/common/equipment/equipment_composition.hpp"

#include <cmath>

namespace torva::old {

int strengthenCap(int quality) {
    if (quality == 1) return 9;
    if (quality == 2) return 21;
    return 30;
}

bool canCompose(int mixlevel, int strenlevel) {
    return mixlevel < strenlevel - 1;
}

double compositionCost(double levelPrice, int mixlevel, int placed) {
    // Rounding comes last, so no fraction is lost per piece: a price of 200 at level 2 with 2
    // pieces gives 200 / 3 * 2 = 133, not 66 * 2 = 132.
    return std::floor(levelPrice / (mixlevel + 1) * placed);
}

bool pickStands(int strenlevel, int filled, int needed) {
    return strenlevel >= 2 && filled <= needed;
}

std::string composeMaterials(const std::vector<std::string>& slotEids) {
    std::string list;
    for (const std::string& eid : slotEids)
        list += (list.empty() ? "" : ",") + eid;
    return list;
}

void fileComposition(Record equips, const Record& target, const std::vector<PlacedMaterial>& placed,
                     const Record& reply) {
    Record stored = equips[target["eid"].text()];
    if (stored.isMap() && reply["status"].present()) stored.set("status", reply["status"]);
    for (const PlacedMaterial& material : placed) {
        Record record = equips[material.eid];
        if (!record.isMap()) continue;
        // A record without `equip_num` counts as a single piece, so it is hidden whatever
        // `freeLeft` says.
        const bool stack = record["equip_num"].integer(1) > 1;
        if (stack && material.freeLeft > 0) {
            record.set("equip_num", material.freeLeft);
        } else {
            record.set("hidden", 2);
        }
    }
}

} // namespace torva::old
