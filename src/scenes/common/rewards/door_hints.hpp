#pragma once

#include "base/color.hpp"
#include "base/random.hpp"
#include "base/record.hpp"

namespace torva {

enum class DoorColors { Plain, Inverted, Grey };

/// The touches by which the door effect hints at the best rarity of a draw.
struct DoorHints {
    bool goldField = false;
    bool peeking = false;
    bool dangling = false;
    DoorColors colors = DoorColors::Plain;
    bool sparkle = false;
    bool ajar = false;
    bool extraLight = false;
    Color boltColor = white;

    bool operator==(const DoorHints&) const = default;
};

/// From the result's `maxRare` and `roleRareCnts`; an empty result gives no hint.
[[nodiscard]] DoorHints drawDoorHints(const Record& result, Random& random);

} // namespace torva
