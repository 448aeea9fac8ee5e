#pragma once

#include "platform/display.hpp"

#include <optional>

namespace torva {

/// The dark navy outline ("full") and the white one ("fullw").
inline constexpr Color outlineFull = rgb(10, 30, 51, 220);
inline constexpr Color outlineWhite = rgb(255, 255, 255, 220);

struct TextStyle {
    double size = 16;
    std::optional<Color> color; ///< Black for a plain text and white for an outlined one, when not given.
    std::optional<Color> outline;
    double width = 0; ///< Wraps at this width.
    double height = 0;
    Align align = Align::Left;
    std::string font; ///< The application's font when empty.
};

/// A text in the application's font, anchored at its centre.
class Text : public Chainable<Text, TextNode> {
public:
    using Chainable::Chainable;

    /// Squeeze the text when it is larger than that; they never widen it.
    Text fitWidth(double max) const;
    Text fitHeight(double max) const;
    /// As `fitWidth`, measured in bytes of the text.
    Text fitWidthLen(int maxBytes) const;
};

/// `newText(panel, name, {.size = 12, .color = white}).at(-56, -50).anchored(anchor::left).fitWidth(190)`.
/// A backslash followed by "n", and "￥ｎ", become line breaks.
Text newText(Group parent, std::string_view text, const TextStyle& style = {});

/// The form that `newText` takes when it is given an outline: always in the application's font, and white by default.
Text _drawText(Group parent, std::string_view text, const TextStyle& style = {});
/// `newText`, squeezed when the text is longer than that many bytes.
Text flexibleLengthText(Group parent, std::string_view text, int maxBytes, const TextStyle& style = {});

/// One character under the other, from y 0 downwards.
Group verticalText(Group parent, std::string_view text, double size = 10, Color color = white);

} // namespace torva
