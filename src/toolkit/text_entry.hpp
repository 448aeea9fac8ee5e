#pragma once

#include "platform/node.hpp"

#include <optional>

namespace torva {

struct TextEntryOptions {
    int lines = 1; ///< With more, a box with a "決定" button.
    std::string text;
    int cap = 500; ///< In characters.
    /// By default the field lies along the top edge of the screen.
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> width;
    std::optional<double> height;
};

/// Darkens the screen and takes typing until the player submits or taps beside the field; then calls back, once:
/// `textField(window_, {.text = name, .cap = 8}, [this](const std::string& typed) { rename(typed); })`.
Group textField(Owner owner, const TextEntryOptions& options, std::function<void(const std::string&)> onDone);

} // namespace torva
