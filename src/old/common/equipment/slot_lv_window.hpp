#pragma once

#include "base/record.hpp"
#include "platform/display.hpp"

#include <functional>
#include <optional>

/// The earlier window that raises the level of a material set in a slot of a piece of equipment: by feeding elixirs
/// and materials for coins, or all the way at once for gems.
namespace torva::old {

/// The group for the caller's `front_ui`, filled once the slot's check has come (at once without a slot). `onClose`
/// gets {reload}: whether an improvement was committed. `strengthenCheck` is the equipment detail's reply, with
/// `improveGrade` and `statusList`.
Group makeSlotLv(Group parent, std::int64_t equipId, std::optional<int> slot,
                 std::function<void(const Record& result)> onClose, const Record& strengthenCheck = {});

} // namespace torva::old
