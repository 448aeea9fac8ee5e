#pragma once

#include "base/record.hpp"
#include "platform/owner.hpp"

/// The windows in which a guild's settings are chosen, on its founding and at its home.
namespace torva::guild {

/// Offers as many icons as the downloaded folder has files. A tap beside them only closes.
void openIconPicker(Owner owner, std::function<void(int icon)> onChosen);

struct StyleChoice {
    int selectStyle = 1;
    int selectApply = 1;

    bool operator==(const StyleChoice&) const = default;
};
/// The play style and the application setting. It closes at a tap beside the choices, and then calls back.
void styleApplyWindow(Owner owner, const Record& styles, StyleChoice first, std::function<void(StyleChoice)> onClose);

} // namespace torva::guild
