/*
 * Matches the units a player holds with what a delivery asks for. The constructor gathers the
 * candidates of each requirement once; picking, by hand or automatically, then changes only the
 * lists of chosen units. Counts, remaining stock and ids are worked out from those lists on
 * demand, so there are no totals to keep in step. Units are compared by shared object, so callers
 * should pass the candidates' own records and not rebuilt ones.
 */
#include "scenes/common/units/select_menu/delivery_choice.hpp"

#include "core/sorting.hpp"
#include "core/units.hpp"
#include "scenes/common/units/owned_units.hpp"

namespace torva {
namespace {

// A name of "-1" accepts any piece. Otherwise the two name parts are joined without a space: "Red"
// and "Blade" match "RedBlade".
bool bearsName(const Record& equip, const std::string& customName) {
    return customName == "-1" || equip["customname"].text() + equip["customname_under"].text() == customName;
}

void drop(DeliveryChoice::Requirement& requirement, const Record& unit) {
    std::erase_if(requirement.chosen, [&](const Record& chosen) { return chosen.sharesObjectWith(unit); });
}

} // namespace

// One chosen dish record stands for the whole amount, so a dish asked for 3 times counts 0 or 3.
// Pieces count one by one.
int DeliveryChoice::Requirement::count() const {
    if (chosen.empty()) return 0;
    return isDish() ? needed : static_cast<int>(chosen.size());
}

bool DeliveryChoice::Requirement::holds(const Record& unit) const {
    return std::ranges::any_of(chosen, [&](const Record& record) { return record.sharesObjectWith(unit); });
}

DeliveryChoice::DeliveryChoice(const Record& deliveryData, const Record& dishes, const Record& equips) {
    for (const Record& asked : deliveryData.valuesByKey()) {
        Requirement& requirement =
            requirements_.emplace_back(Requirement{asked["no"].integer(), asked["num"].integer()});
        // Dishes are matched by number alone; a name is asked only of equipment.
        const std::string name = requirement.isDish() ? "-1" : asked["custom_name"].text("-1");
        for (const Record& unit : listedUnits(requirement.isDish() ? dishes : equips))
            if (unit["no"].is(requirement.no) && bearsName(unit, name)) requirement.candidates.push_back(unit);
    }
}

// Also true when nothing is required.
bool DeliveryChoice::complete() const {
    return std::ranges::all_of(requirements_, &Requirement::met);
}

// Of 5 held, a requirement that has claimed 3 leaves 2. Several requirements may draw on the same
// dish.
int DeliveryChoice::stockOf(const Record& dish) const {
    int stock = dish["num"].integer();
    for (const Requirement& requirement : requirements_)
        if (requirement.holds(dish)) stock -= requirement.needed;
    return stock;
}

// A dish appears once for each requirement that chose it, not once per portion.
std::vector<int> DeliveryChoice::chosenIds(bool dishes) const {
    std::vector<int> ids;
    for (const Requirement& requirement : requirements_)
        if (requirement.isDish() == dishes) std::ranges::transform(requirement.chosen, std::back_inserter(ids), unitId);
    return ids;
}

// Dropping is tried before the checks on stock and fulfilment, so a met requirement can still be
// undone. An index out of range throws.
DeliveryChoice::Outcome DeliveryChoice::toggle(int index, const Record& unit) {
    Requirement& requirement = requirements_.at(index);
    if (isLocked(unit)) return Outcome::Locked;
    if (requirement.holds(unit)) {
        drop(requirement, unit);
        return Outcome::Dropped;
    }
    if (requirement.isDish() && !isFree(requirement, unit)) return Outcome::DishShort;
    if (requirement.met()) return Outcome::AlreadyMet;
    // Only pieces are taken away from the other requirements; a dish stack can serve several at
    // once.
    if (!requirement.isDish())
        for (Requirement& other : requirements_)
            drop(other, unit);
    requirement.chosen.push_back(unit);
    return Outcome::Picked;
}

// A dish is free when the whole amount is left. A piece must be unclaimed everywhere, which also
// keeps one requirement from taking it twice.
bool DeliveryChoice::isFree(const Requirement& requirement, const Record& unit) const {
    if (requirement.isDish()) return stockOf(unit) >= requirement.needed;
    return std::ranges::none_of(requirements_, [&](const Requirement& other) { return other.holds(unit); });
}

void DeliveryChoice::chooseAutomatically() {
    // All picks are cleared before the first new one, because isFree looks at every requirement.
    // Earlier requirements then choose first from shared candidates.
    for (Requirement& requirement : requirements_)
        requirement.chosen.clear();
    for (Requirement& requirement : requirements_)
        for (const Record& unit : tableSort(requirement.candidates, "performances"))
            if (!requirement.met() && !isLocked(unit) && unit["is_union"].number() <= 0 && isFree(requirement, unit))
                requirement.chosen.push_back(unit);
}

void DeliveryChoice::dropLocked() {
    for (Requirement& requirement : requirements_)
        std::erase_if(requirement.chosen, isLocked);
}

} // namespace torva
