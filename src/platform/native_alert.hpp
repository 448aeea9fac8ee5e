#pragma once

#include "platform/node.hpp"

namespace torva {

/// Opens the system's alert above everything; it takes all touches and keys until a button is chosen. Buttons are
/// counted from 1. The alert outlives its owner; only the callback is skipped. The handle lives while the alert is
/// open, and removing it closes the alert without a choice.
Node showNativeAlert(Owner owner, std::string_view title, std::string_view message,
                     const std::vector<std::string>& buttons, std::function<void(int button)> onChoice = {});

} // namespace torva
