#pragma once

#include "scenes/search/rules/area.hpp"
#include "scenes/search/visit.hpp"

namespace torva::search {

struct AreaWindowEvents {
    /// The window stands, and `close` is what the back button should do.
    std::function<void(Action close)> onShown;
    Action onClosed;
    /// The team is fit to go. The window ends with the map's layout.
    std::function<void(double teamPower)> onStart;
};

/// Blurs the map and shows what the area offers, beside the exploration team and its start button.
void openAreaWindow(const Visit& visit, const Area& area, AreaWindowEvents events);

} // namespace torva::search
