/*
 * Keeps the badge record in a per-server file and finds a unit's base number.
 */
#include "old/growth/card/card_state.hpp"

#include "core/saved_files.hpp"
#include "old/growth/rules/units.hpp"

namespace torva::old::growth {
namespace {

std::string badgeFile() {
    return perServer("batch_data");
}

} // namespace

Record loadBadges() {
    const Record saved = loadSavedRecord(badgeFile());
    // Anything but a map, such as nothing saved yet, becomes an empty map.
    return saved.isMap() ? saved : Record::map();
}

void saveBadges(const Record& badges) {
    saveRecord(badgeFile(), badges);
}

int baseNoOfUnit(const Record& unit) {
    return unit["base_no"].asNumber() ? unit["base_no"].integer() : baseNoOf(unit["no"].integer());
}

} // namespace torva::old::growth
