#pragma once

#include "platform/node.hpp"

#include <optional>

namespace torva {

struct TextEntryOptions {
    int lines = 1; ///< With more, a box with a "決定" button beside it.
    std::string text;
    int cap = 500; ///< In characters.
    /// "決定" stands under the field, a single line's too, and not beside a box.
    bool decideBelow = false;
    /// With `decideBelow`, from the field's centre down to the button's, in place of a small gap between them.
    std::optional<double> decideBelowBy;
    /// With `decideBelow`, the picture that "決定" is drawn on, in place of the plain button, its word at size 20.
    std::string decideImage;
    /// "決定" hands the text over and leaves the entry open, for a caller that may refuse it: the caller removes the
    /// group that `textField` returns once the text is taken. The end of editing then only keeps the text.
    bool keepOpen = false;
    /// A tap beside the field closes the entry without calling back: only "決定", the return key of a line and the end
    /// of editing hand the text over. What was typed still reaches `onEdit`.
    bool tapBesideDismisses = false;
    /// Each change of the text that is kept.
    std::function<void(const std::string&)> onEdit;
    /// By default the field lies along the top edge of the screen.
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> width;
    std::optional<double> height;
};

/// Darkens the screen and takes typing until the player submits or taps beside the field; then calls back, once:
/// `textField(window_, {.text = name, .cap = 8}, [this](const std::string& typed) { rename(typed); })`.
Group textField(Owner owner, TextEntryOptions options, std::function<void(const std::string&)> onDone);

} // namespace torva
