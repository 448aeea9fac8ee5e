#pragma once

#include "platform/display.hpp"

namespace torva {

/// The glyphs through which a character flickers until it is placed.
enum class Placeholders { Kana = 1, Letters = 2, Digits = 3 };

struct TypewriterStyle {
    double size = 10;
    double speed = 1;
    Color color = white;
    double width = 0;       ///< Wraps once the pen has reached this width.
    bool pointHide = false; ///< Hides the cursor.
    Placeholders textType = Placeholders::Kana;
    std::string animTag; ///< The tag of all its tweens.
};

/// A line whose characters slide in one by one. Its origin is the middle of the first character's left edge.
class Typewriter : public Chainable<Typewriter, Group> {
public:
    using Chainable::Chainable;

    /// How long the line takes at speed 1.
    [[nodiscard]] double transitionTime() const;
    /// The size of the finished text, which is known from the start.
    [[nodiscard]] Size textSize() const;
    /// Stands the finished text with its middle at that x.
    Typewriter centeredOn(double x) const;
};

Typewriter textEffect(Group parent, std::string_view text, const TypewriterStyle& style = {}, Action onDone = {});

} // namespace torva
