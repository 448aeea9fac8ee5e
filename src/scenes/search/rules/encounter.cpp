/*
 * Sorts the reply to an encounter by the first test that holds, so a count of 0 overrides a grant,
 * and a fairy goes before an item.
 */
#include "scenes/search/rules/encounter.hpp"

namespace torva::search {

EncounterOutcome encounterOutcomeOf(const Record& reply) {
    if (reply["believeCount"].number() <= 0) return EncounterOutcome::Nothing;
    if (!reply["getflag"].is(1)) return EncounterOutcome::Analysed;
    if (!reply["getFairys"].empty()) return EncounterOutcome::FairyGranted;
    if (!reply["getItem"].empty()) return EncounterOutcome::ItemGranted;
    return EncounterOutcome::Nothing;
}

} // namespace torva::search
