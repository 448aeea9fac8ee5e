#pragma once

#include "base/record.hpp"
#include "platform/display.hpp"
#include "platform/owner.hpp"

#include <functional>

/// The earlier synthesis of evolution materials: so many of one material make one of the next number up.
namespace torva::old {

/// The chosen count held to what the owned source allows, and what may be pressed.
struct MixCount {
    int count = 0;
    bool canAdd = false;
    bool canMake = false; ///< "-" and "合成する".
};
[[nodiscard]] MixCount holdMixCount(int count, int each, double owned);

/// The window in a group for the caller's layer; `onClose` gets {refreshFlag} when it closes.
Group makeEvoMaterialMixWindow(Group parent, int sourceNo, std::function<void(const Record& result)> onClose = {});

/// Redraws the open window's counts and buttons.
void refreshText();

} // namespace torva::old
