/*
 * Draws numbers and short texts as rows of images, one image per character, with two layouts.
 * `drawNumOld` first lets `spell` choose the digit set for the sign, then places the row by
 * `stepsToFirst`. `drawNum` takes finished text, normally clears the group first, and returns
 * where the row ended so that a caller can continue from there.
 */
#include "toolkit/digits.hpp"

#include "base/numbers.hpp"
#include "base/utf8.hpp"
#include "platform/tween.hpp"
#include "toolkit/image.hpp"

#include <fmt/format.h>

namespace torva {
namespace {

struct Spelling {
    std::string text;
    std::string prefix;
};

/// A negative number has a digit set of its own; only the shop's sets have a minus sign.
Spelling spell(const Record& value, const std::string& prefix) {
    // Texts and numbers from 0 up pass unchanged. -5 without a prefix becomes "5" from the set
    // "-", hence "image/font/-5.png".
    if (!value.isNumber() || value.number() >= 0) return {value.text(), prefix};
    const bool hasMinus = prefix == "shop_" || prefix == "shop_l_";
    return {formatNumber(hasMinus ? value.number() : -value.number()), prefix.empty() ? "-" : prefix};
}

Image newDigit(Group parent, std::string_view prefix, std::string_view character) {
    return setImage(parent, fmt::format("image/font/{}{}.png", prefix, character));
}

/// How many steps the first character stands left of the position.
double stepsToFirst(Align align, double length) {
    // For three characters and a step of 16 around 0, `Center` puts them at -16, 0 and 16, `Right`
    // at 0, 16 and 32, and `Left` at -48, -32 and -16.
    if (align == Align::Center) return (length - 1) / 2;
    return align == Align::Right ? 0 : length;
}

void floatAway(Group group, int delayIndex) {
    tween::to(group, {.time = 500,
                      .delay = 100.0 * delayIndex,
                      .y = group.y() - 30,
                      .alpha = 0,
                      .tag = "battle",
                      .onComplete = [group] { group.remove(); }});
}

} // namespace

void drawNumOld(Group group, const Record& value, const DigitStyle& style) {
    const auto [text, prefix] = spell(value, style.prefix);
    const auto characters = utf8::characters(text);
    const int length = static_cast<int>(characters.size());
    const double firstX = style.position.x - style.step * stepsToFirst(style.align, length);
    // Runs backwards, so the first character is added last.
    for (int i = length - 1; i >= 0; --i)
        newDigit(group, prefix, characters[i])
            .at(firstX + i * style.step, style.position.y)
            .withScale(style.scale)
            .filled(style.color.value_or(white));
    if (style.floatAway) floatAway(group, style.delayIndex);
}

double drawNum(Group group, std::string_view text, const OlderDigitStyle& style) {
    // Clears `group` alone; digits drawn earlier into a `target` stay.
    if (!style.keep) group.removeChildren();
    const auto characters = utf8::characters(text);
    const double step = 19 * style.xFactor;
    const double length = static_cast<double>(characters.size());
    double x = style.position.x;
    // The loop advances before it draws, so the start lies one step before the first character.
    // Three characters with a step of 19 around 0 start from -38 and stand at -19, 0 and 19; with
    // `Right` they end on 0.
    if (style.align != Align::Left) x -= step * (style.align == Align::Right ? length : (length + 1) / 2);
    for (const std::string& character : characters) {
        x += step;
        newDigit(style.target.alive() ? style.target : group, style.prefix, character)
            .at(x, style.position.y)
            .scaledBy(style.xFactor, style.yFactor)
            .attach<DigitKind>()
            .kind = style.kind;
    }
    return x;
}

} // namespace torva
