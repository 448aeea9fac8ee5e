/*
 * Rolls each hint separately against a chance that depends on the best rarity, so two equal
 * results can look different.
 */
#include "scenes/common/rewards/door_hints.hpp"

namespace torva {

DoorHints drawDoorHints(const Record& result, Random& random) {
    const double rarity = result["maxRare"].number();
    const bool middling = rarity == 2;
    const bool rare = rarity >= 3;
    const auto lucky = [&](int percent) { return random.between(1, 100) <= percent; };

    DoorHints hints;
    hints.goldField = rare && lucky(45);
    hints.peeking = (middling && lucky(20)) || (rare && lucky(40));
    hints.dangling = rare && lucky(50);
    // Two or more under "3" are sure to change the colours; other rare draws do so at 5 percent.
    if (result["roleRareCnts"]["3"].number() >= 2 || (rare && lucky(5)))
        hints.colors = lucky(10) ? DoorColors::Grey : DoorColors::Inverted;
    hints.sparkle = rare && lucky(40);
    // Unlike the other rare hints, this one leaves out rarities above 3.
    hints.ajar = (middling || rarity == 3) && lucky(30);
    hints.extraLight = rare && lucky(40);
    if (middling) hints.boltColor = {1, 0, 0};
    if (rare) hints.boltColor = {1, 1, 0};
    return hints;
}

} // namespace torva
