/*
 * Makes text nodes, plain or outlined, and squeezes them to fit a width, a height or a byte count.
 * newText hands a style with an outline to _drawText, which takes the application's font and works
 * out the outline's colour and offset; both turn written line breaks into real ones first. The
 * fitting methods and flexibleLengthText share one rule for the scale, applied to one axis.
 */
#include "toolkit/text.hpp"

#include "base/strings.hpp"
#include "base/utf8.hpp"
#include "core/settings.hpp"
#include "platform/runtime.hpp"

namespace torva {
namespace {

/// The factor that brings `natural` down to `max`, or the present one when it already fits.
double squeezed(double scale, double natural, double max) {
    // A natural size of 250 against a max of 200 gives 0.8; one of 100 keeps its scale, though
    // never above 1. A natural size of 0 skips the division.
    return std::min(1.0, natural > 0 && max < natural ? max / natural : scale);
}

std::string withLineBreaks(std::string_view text) {
    return replaceAll(replaceAll(text, "\\n", "\n"), "￥ｎ", "\n");
}

/// A black text on the navy outline would be a smudge, so an opaque one gets none and a faint one an equally faint one.
Color outlineColor(Color outline, Color text) {
    if (outline != outlineFull || text.withAlpha(1) != black) return outline;
    // Black text at alpha 0.3 takes an outline no stronger than 0.3; at alpha 1 the result is 0,
    // and _drawText then leaves the outline out.
    return outline.withAlpha(text.a < 1 ? std::min(text.a, outline.a) : 0);
}

double outlineOffset(std::string_view text, const TextStyle& style) {
    const bool freeLines = style.width == 0 && style.height == 0 && contains(text, "\n");
    const bool thin = Runtime::current().options().platform == Platform::Android || freeLines;
    // Size 20 gives 1.2 when thin and 1.6 otherwise.
    return 1.2 * style.size / (thin ? 20 : 15);
}

TextFormat formatOf(const TextStyle& style, std::string font) {
    return {.font = std::move(font),
            .size = style.size,
            .width = style.width,
            .height = style.height,
            .align = style.align};
}

std::string fontOf(const TextStyle& style) {
    if (style.font == "normal") return {};
    return style.font.empty() ? setting().appFontName : style.font;
}

} // namespace

Text Text::fitWidth(double max) const {
    return withScale(squeezed(xScale(), width(), max), yScale());
}

Text Text::fitHeight(double max) const {
    return withScale(xScale(), squeezed(yScale(), height(), max));
}

Text Text::fitWidthLen(int maxBytes) const {
    return withScale(squeezed(xScale(), static_cast<double>(text().size()), maxBytes), yScale());
}

Text newText(Group parent, std::string_view text, const TextStyle& style) {
    if (style.outline) return _drawText(parent, text, style);
    const Text plain(newTextNode(parent, withLineBreaks(text), formatOf(style, fontOf(style))).id());
    return plain.filled(style.color.value_or(black));
}

Text _drawText(Group parent, std::string_view text, const TextStyle& style) {
    const std::string lines = withLineBreaks(text);
    const Color color = style.color.value_or(white);
    TextFormat format = formatOf(style, setting().appFontName);
    if (const Color outline = outlineColor(style.outline.value_or(transparent), color); outline.a > 0)
        format.outline = TextOutline{outline, outlineOffset(lines, style)};
    return Text(newTextNode(parent, lines, format).id()).filled(color);
}

Text flexibleLengthText(Group parent, std::string_view text, int maxBytes, const TextStyle& style) {
    // Counts the bytes as passed in: ten kana are 30 bytes in UTF-8, so a limit of 20 squeezes
    // them to two thirds.
    return newText(parent, text, style).withScale(squeezed(1, static_cast<double>(text.size()), maxBytes), 1);
}

Group verticalText(Group parent, std::string_view text, double size, Color color) {
    const Group column = newGroup(parent);
    double y = 0;
    // The step down is each character's width, not its height, so narrow characters stand closer
    // together.
    for (const std::string& character : utf8::characters(text))
        y += newText(column, character, {.size = size, .color = color}).anchored(anchor::top).at(0, y).width();
    return column;
}

} // namespace torva
