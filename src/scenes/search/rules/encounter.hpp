#pragma once

#include "base/record.hpp"

namespace torva::search {

/// What came of meeting a booster.
enum class EncounterOutcome {
    Nothing,
    Analysed,     ///< Its analysis has advanced.
    FairyGranted, ///< Its analysis is complete.
    ItemGranted,  ///< Its analysis is complete, and an item comes in its place.
};

[[nodiscard]] EncounterOutcome encounterOutcomeOf(const Record& reply);

} // namespace torva::search
