#pragma once

#include "base/record.hpp"
#include "platform/owner.hpp"

#include <cstdint>
#include <functional>
#include <optional>

/// The slot, evolution and result windows that the equipment detail opens, through openers that a test may replace;
/// an opener that is not there leaves the detail as it stands and tells the player.
namespace torva::old {

/// What the set-slot window gets: the slot, the piece, the material that belongs there and the evolution check.
struct SetSlotRequest {
    int slotIndex = 0;
    std::int64_t equipId = 0;
    int slotItemNo = 0;
    std::string slotKeyNo;
    Record response;
};

/// The before and after of a growth step, as the result window shows them.
struct StrengtheningResult {
    Record before;
    Record after;
    std::string bgType;
    bool zeroView = true;
    bool equalView = true;
};

struct EquipmentWindowOpeners {
    /// Sets one slot's material; `onClose` runs whenever it closes.
    std::function<void(Owner scene, const SetSlotRequest&, std::function<void()> onClose)> setSlot;
    /// Improves one slot's material, or without a slot the piece's; `onClose` gets `reload` true after a change.
    std::function<void(Owner scene, std::int64_t equipId, std::optional<int> slot,
                       std::function<void(const Record& result)> onClose, const Record& check)>
        slotLevel;
    /// Confirms and performs an evolution; `onClose` gets `remake` true once it evolved.
    std::function<void(Owner scene, std::int64_t equipId, std::function<void(const Record& result)> onClose)> evolution;
    /// The before and after window, titled; `onClose` runs when it closes.
    std::function<void(std::string_view title, const StrengtheningResult&, std::function<void()> onClose)>
        strengtheningResult;
};

[[nodiscard]] EquipmentWindowOpeners& equipmentWindowOpeners();

} // namespace torva::old
