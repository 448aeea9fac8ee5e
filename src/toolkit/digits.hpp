#pragma once

#include "base/record.hpp"
#include "platform/display.hpp"

/// Numbers drawn from one image a character, "image/font/<prefix><character>.png".
namespace torva {

struct DigitStyle {
    Point position;
    /// The side of the position on which the digits stand: `Left` ends one step left of it, `Right` begins on it.
    Align align = Align::Left;
    std::string prefix; ///< The digit set.
    double step = 16;
    double scale = 0.8;
    std::optional<Color> color;
    bool floatAway = false; ///< The whole group rises, fades and is removed, under the tween tag "battle".
    int delayIndex = 0;     ///< Tenths of a second before it does.
};

/// The value is a number, or a text such as "Lv12" or "+3".
void drawNumOld(Group group, const Record& value, const DigitStyle& style = {});

struct OlderDigitStyle {
    std::string prefix;
    Point position;
    int kind = 0; ///< Attached to each image as a `DigitKind`.
    double xFactor = 1;
    double yFactor = 1;
    bool keep = false; ///< Adds to what the group holds.
    Align align = Align::Center;
    Group target; ///< Takes the images in place of the group.
};

struct DigitKind {
    int kind = 0;
};

/// The older drawer. Gives the x of the last character.
double drawNum(Group group, std::string_view text, const OlderDigitStyle& style = {});

} // namespace torva
