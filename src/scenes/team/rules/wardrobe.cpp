#include "scenes/team/rules/wardrobe.hpp"

#include "core/game_state.hpp"
#include "core/units.hpp"
#include "core/vocabulary.hpp"

namespace torva::team {
namespace {

/// Both armour slots take the genre of the first.
int genreOfSlot(int slot) {
    return slot == 3 ? 2 : slot;
}

} // namespace

Record wornInSlot(const Record& member, int slot) {
    for (const Record& worn : member["equip"].values())
        if (worn["genre"].is(slot)) return worn;
    return {};
}

std::vector<Record> equipCandidates(const Record& equips, const Record& member, int slot) {
    std::vector<Record> pieces = listedUnits(equips);
    std::erase_if(pieces, [&](const Record& piece) {
        return _getMaster("equip_master", piece["no"]).absent() || !piece["genre"].is(genreOfSlot(slot)) ||
               !canWear(member, piece) || wearerOf(piece) == member["no"].integer();
    });
    return pieces;
}

std::vector<Record> allExcept(const Record& units, std::string_view field, const Record& value) {
    std::vector<Record> others = units.values();
    std::erase_if(others, [&](const Record& unit) { return unit[field].is(value.number(-1)); });
    return others;
}

std::vector<std::string> resistedAilments(const Record& member) {
    std::vector<std::string> names;
    for (const StatusType& ailment : getStatusType(StatusGroup::Ailment))
        if (member["abnormal_resist"][ailment.type].number() > 0) names.push_back(ailment.name);
    return names;
}

} // namespace torva::team
