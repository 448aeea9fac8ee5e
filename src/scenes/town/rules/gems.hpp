#pragma once

#include "base/record.hpp"

namespace torva::town {

/// A gem of which the player holds some.
struct HeldGem {
    int no = 0;
    double count = 0;
    Record master;
};

/// In the order of their numbers, without those that the master table lacks.
[[nodiscard]] std::vector<HeldGem> heldGems(const Record& owned, const Record& gemMaster);
[[nodiscard]] bool suits(const HeldGem& gem, const Record& equip);
/// Whether the piece carries it already, in whichever slot, and may do so only once.
[[nodiscard]] bool wouldDuplicate(const HeldGem& gem, const Record& equip);

} // namespace torva::town
