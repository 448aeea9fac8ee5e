#pragma once

#include "base/record.hpp"
#include "platform/owner.hpp"

#include <string>

/// The earlier window of one empty material slot: the material that belongs there, its set, its composition from a
/// recipe level by level, and the quests where its ingredients drop.
namespace torva::old {

struct SetSlotOptions {
    int slotIndex = 1;
    std::int64_t equipId = 0;
    int slotItemNo = 0;
    std::string slotKeyNo;     ///< "slot<slotIndex>no" when empty.
    Record response;           ///< The strengthening check: its `statusList` chooses the statuses shown.
    bool materialFlag = false; ///< Only shows the material: no set button, no level requirement.
};

/// Opens the window in `front_ui`; `onClose` runs whenever it closes, and after a set once the heroes are reloaded.
void makeSetSlotWindow(Owner scene, SetSlotOptions options, Action onClose = {});

/// The ingredients of a decoded recipe: one record or a list of them.
[[nodiscard]] std::vector<Record> recipeIngredients(const Record& recipe);
/// A master's `drop` or `recipe` text decoded; absent when it is empty or no JSON.
[[nodiscard]] Record decodedField(const Record& text);

} // namespace torva::old
