#pragma once

#include "toolkit/status_panel.hpp"

namespace torva::team {

/// Covers the screen with a unit's status card before and after a step of growth, and asks whether to take it.
/// "いいえ" closes it; `onYes` gets the overlay, which stays until the caller removes it.
Group openGrowthPreview(const Record& unit, StatusOptions after, std::string_view text,
                        std::function<void(Group overlay)> onYes);

} // namespace torva::team
