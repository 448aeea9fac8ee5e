/*
 * Sorts the owned equipment into lists, finds the pieces that can be fused into a base, and
 * previews the result. Candidates and preview share the same test, matched(), on the ability rows
 * that abilitiesOf looks up, so a change to it affects both.
 */
#include "scenes/town/rules/synthesis.hpp"

#include <algorithm>

namespace torva::town {
namespace {

constexpr int highestRank = 5;

std::vector<Record> abilitiesOf(const Record& piece, const Record& table) {
    std::vector<Record> rows;
    // Numbers without a row in the table are left out, so callers can read the rows unchecked.
    for (const Record& no : piece["sid"].valuesByKey())
        if (const Record row = table[no.integer()]; row.present()) rows.push_back(row);
    return rows;
}

/// Whether one of those is of the ability's kind, and at least as high.
bool matched(const Record& ability, const std::vector<Record>& offered) {
    // The row numbers are compared within one skill_no: an ability with no 12 is matched by 12 or
    // 13 of the same skill, but not by 11.
    return std::ranges::any_of(offered, [&](const Record& other) {
        return other["skill_no"].is(ability["skill_no"].number()) && ability["no"].number() <= other["no"].number();
    });
}

} // namespace

std::vector<Record> SynthesisRules::members(const Record& owned, const EquipGroup& group) const {
    std::vector<Record> pieces = owned.values();
    std::erase_if(pieces, [&](const Record& piece) {
        const Record master = equipMaster[piece["no"].integer()];
        // A piece is limited when its limit_chara_no is above 0, and that has to agree with the
        // group as well as the type.
        return !master["type"].is(group.type) || (master["limit_chara_no"].number() > 0) != group.limited;
    });
    return pieces;
}

std::vector<Record> SynthesisRules::candidates(const Record& owned, const Record& base) const {
    const auto wearerOf = [this](const Record& piece) {
        return equipMaster[piece["no"].integer()]["limit_chara_no"].integer();
    };
    const auto isKin = [&](const Record& piece) {
        // A base made for one character takes only pieces of that character, whatever their type;
        // another base goes by equip_type.
        return wearerOf(base) > 0 ? wearerOf(piece) == wearerOf(base)
                                  : piece["equip_type"].is(base["equip_type"].number());
    };
    std::vector<Record> raisable = abilitiesOf(base, abilityMaster);
    // An ability of rank 5 or more can't rise, so a piece that matches nothing else is no
    // candidate. A base with only such abilities gets an empty list.
    std::erase_if(raisable, [](const Record& ability) { return ability["rank"].number() >= highestRank; });

    std::vector<Record> pieces;
    for (const Record& piece : owned.valuesByKey()) {
        // The base is itself among the owned pieces and has to be skipped by its eid.
        if (piece["hidden"].number() != 0 || piece["eid"].is(base["eid"].number()) || !isKin(piece)) continue;
        const std::vector<Record> offered = abilitiesOf(piece, abilityMaster);
        if (std::ranges::any_of(raisable, [&](const Record& ability) { return matched(ability, offered); }))
            pieces.push_back(piece);
    }
    return pieces;
}

std::vector<AbilityLine> SynthesisRules::preview(const Record& base, const Record& material) const {
    const std::vector<Record> offered = abilitiesOf(material, abilityMaster);
    std::vector<AbilityLine> lines;
    // Every known ability of the base gets a line, in the base's order, and an unmatched one gets
    // an empty next.
    for (const Record& ability : abilitiesOf(base, abilityMaster))
        lines.push_back(
            {ability, matched(ability, offered) ? abilityMaster[ability["next_skill"].integer()] : Record()});
    return lines;
}

} // namespace torva::town
