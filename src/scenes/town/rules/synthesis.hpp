#pragma once

#include "base/record.hpp"

namespace torva::town {

/// One list of the owned equipment.
struct EquipGroup {
    bool limited = true; ///< Made for one character.
    int type = 1;
};

/// One ability of a piece, as rows of `equip_skill_master`.
struct AbilityLine {
    Record now;
    Record next; ///< Absent when the material does not raise it.
};

/// Which pieces belong together, and what fusing them would bring.
struct SynthesisRules {
    [[nodiscard]] std::vector<Record> members(const Record& owned, const EquipGroup& group) const;
    /// The owned pieces that may be fused into the base.
    [[nodiscard]] std::vector<Record> candidates(const Record& owned, const Record& base) const;
    [[nodiscard]] std::vector<AbilityLine> preview(const Record& base, const Record& material = {}) const;

    Record equipMaster;
    Record abilityMaster;
};

} // namespace torva::town
