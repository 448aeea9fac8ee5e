#pragma once

#include "platform/node.hpp"

#include <optional>

namespace torva {

struct NativeAlertOptions {
    /// The button that the back key chooses, as a tap on it would; an alert of one button answers with it anyway.
    std::optional<int> backButton;
    /// Given, the alert goes when its owner goes, with no choice made, and this runs instead.
    Action onOwnerGone;
};

/// Opens the system's alert above everything; it takes all touches and keys until a button is chosen. Buttons are
/// counted from 1. The alert outlives its owner unless the options say otherwise; only the callback is skipped. The
/// handle lives while the alert is open, and removing it closes the alert without a choice.
Node showNativeAlert(Owner owner, std::string_view title, std::string_view message,
                     const std::vector<std::string>& buttons, std::function<void(int button)> onChoice = {},
                     NativeAlertOptions options = {});

} // namespace torva
