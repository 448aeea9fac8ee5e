/*
 * Lists the gems that a player can use and checks them against a piece of equipment, by its type
 * and by the gems already in it.
 */
#include "scenes/town/rules/gems.hpp"

#include <algorithm>

namespace torva::town {
namespace {

bool lists(const Record& numbers, double wanted) {
    return std::ranges::any_of(numbers.values(), [wanted](const Record& number) { return number.is(wanted); });
}

} // namespace

std::vector<HeldGem> heldGems(const Record& owned, const Record& gemMaster) {
    std::vector<HeldGem> gems;
    for (const Record& stack : owned.valuesByKey()) {
        const int no = stack["no"].integer();
        // A used-up stack can remain with a count of 0, so being listed isn't enough.
        if (stack["num"].number() > 0 && gemMaster[no].present())
            gems.push_back({no, stack["num"].number(), gemMaster[no]});
    }
    return gems;
}

bool suits(const HeldGem& gem, const Record& equip) {
    return lists(gem.master["equip_possible"], equip["equip_type"].number());
}

bool wouldDuplicate(const HeldGem& gem, const Record& equip) {
    // Gems whose flag isn't 1 may be repeated.
    return gem.master["duplicate_flag"].is(1) && lists(equip["gem_no"], gem.no);
}

} // namespace torva::town
