#pragma once

#include "platform/owner.hpp"

namespace torva::menu {

/// Where the volume rows' parts stand, from the window's centre.
struct OptionsLayout {
    double rowWidth = 350;    ///< The row's panel.
    double trackLength = 250; ///< The slider's track; its step marks stand just beyond its ends.
};
/// For the landscape screen.
inline constexpr OptionsLayout landscapeOptions{};
/// For the earlier generation's portrait screen of 320 across.
inline constexpr OptionsLayout portraitOptions{.rowWidth = 310, .trackLength = 180};

/// The volumes. Closing reports the display preferences; nothing here changes them, so `changedOption` is false.
void makeOptionScene(std::function<void(bool changedOption)> onClose = {},
                     const OptionsLayout& layout = landscapeOptions);

} // namespace torva::menu
