#pragma once

#include "platform/input.hpp"

#include <string_view>

/// The one receiver of typing, on which text fields are built.
namespace torva::keyboard {

struct Receiver {
    std::function<void(std::string_view)> onText;
    std::function<void(std::string_view)> onComposition;
    /// Hears keys before the application does, and returns true to keep one.
    std::function<bool(const KeyEvent&)> onKey;
    /// Called when another receiver takes over or `release` is called.
    Action onRelease;
};

/// Sends typing to the receiver while its owner lives, with the input method's window beside `area`.
void capture(Owner owner, const Bounds& area, Receiver receiver);
void release();
/// Whether a receiver holds the keys, a field or a question that answers the back key alike.
[[nodiscard]] bool captured();
/// Whether a receiver takes typed text: a field has the focus.
[[nodiscard]] bool typing();

} // namespace torva::keyboard
