/*
 * Reads a unit's id, its current record and its limits from fields that differ by kind, falling
 * back from one field or table to the next.
 */
#include "scenes/common/units/owned_units.hpp"

#include "core/game_state.hpp"
#include "core/units.hpp"

namespace torva {

int unitId(const Record& unit) {
    return unit["eid"].orElse(unit["fid"]).orElse(unit["no"]).integer();
}

Record ownedUnit(IconKind kind, const Record& unit) {
    const Record& user = USER_DATA();
    const int no = unit["no"].integer();
    switch (kind) {
    case IconKind::Chara:
        // Characters are looked for in `charas` first and in `chara_players` only when that has no
        // entry.
        return isAvatar(unit) ? user["avatars"][no] : user["charas"][no].orElse(user["chara_players"][no]);
    case IconKind::Fairy: return user["fairys"][unit["fid"].integer()];
    case IconKind::Equip: return user["equips"][unit["eid"].integer()];
    case IconKind::Dinner: return user["dinner"][no];
    default: return user["items"][no].orElse(user["gem"][no]);
    }
}

bool showsInLists(const Record& unit) {
    // A record without `num` counts as a stack of one.
    return isListed(unit) && unit["num"].number(1) > 0;
}

int exclusiveWearer(const Record& equip) {
    // Negative limits are raised to 0, so callers can test for > 0.
    return std::max(equip["master"].orElse(_getMaster("equip_master", equip["no"]))["limit_chara_no"].integer(), 0);
}

} // namespace torva
