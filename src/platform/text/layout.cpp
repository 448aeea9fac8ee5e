#include "platform/text/layout.hpp"

#include "base/utf8.hpp"
#include "platform/text/line_breaks.hpp"

#include <algorithm>
#include <span>

namespace torva::detail {
namespace {

// Fractions of the font size. They are not the fonts' own, which are loose and differ among the fallbacks.
constexpr double lineHeight = 1.25;
constexpr double baseline = 1.0;

/// A text measured by itself must fit a box of that width again.
constexpr double widthTolerance = 1e-6;

struct Cell {
    const Face* face;
    char32_t character;
    ShapedGlyph shaped;
};

using Cells = std::span<const Cell>;

struct Line {
    std::vector<Cell> cells;
    double width = 0;
};

std::vector<std::u32string> paragraphsOf(std::string_view text) {
    std::vector<std::u32string> paragraphs(1);
    for (const char32_t character : utf8::decode(text)) {
        if (character == U'\n') paragraphs.emplace_back();
        if (character == U'\t') paragraphs.back() += U' ';
        if (character >= U' ') paragraphs.back() += character;
    }
    return paragraphs;
}

std::vector<Cell> shape(std::u32string_view paragraph, std::string_view font, Fonts& fonts) {
    std::vector<Cell> cells;
    while (!paragraph.empty()) {
        const Face* face = fonts.faceFor(paragraph.front(), font);
        if (!face) break;
        std::size_t length = 1;
        while (length < paragraph.size() && fonts.faceFor(paragraph[length], font) == face)
            ++length;
        for (const ShapedGlyph& glyph : face->shape(paragraph.substr(0, length)))
            cells.push_back({face, paragraph[glyph.character], glyph});
        paragraph.remove_prefix(length);
    }
    return cells;
}

/// How many cells go on the next line: up to the last break that fits, or else as many as fit, but at least one.
std::size_t lineLength(Cells cells, const TextFormat& format) {
    if (!(format.width > 0)) return cells.size();
    double width = 0;
    for (std::size_t count = 0; count < cells.size(); ++count) {
        width += cells[count].shaped.advance * format.size;
        if (count == 0 || width <= format.width + widthTolerance || cells[count].character == U' ') continue;
        for (std::size_t end = count; end > 0; --end)
            if (mayBreakBetween(cells[end - 1].character, cells[end].character)) return end;
        return count;
    }
    return cells.size();
}

void wrap(Cells cells, const TextFormat& format, std::vector<Line>& lines) {
    do {
        Cells taken = cells.first(lineLength(cells, format));
        cells = cells.subspan(taken.size());
        while (!cells.empty() && !taken.empty() && taken.back().character == U' ')
            taken = taken.first(taken.size() - 1);

        Line& line = lines.emplace_back(Line{.cells = std::vector(taken.begin(), taken.end())});
        for (const Cell& cell : taken)
            line.width += cell.shaped.advance * format.size;
    } while (!cells.empty());
}

void place(const Line& line, double top, TextLayout& layout) {
    const TextFormat& format = layout.format;
    const double slack = layout.size.width - line.width;
    double x = format.align == Align::Left ? 0 : format.align == Align::Center ? slack / 2 : slack;
    for (const auto& [face, character, shaped] : line.cells) {
        const Point origin = Point{x, top} + Point{shaped.xOffset, baseline + shaped.yOffset} * format.size;
        if (character != U' ') layout.glyphs.push_back({face, shaped.glyph, origin});
        x += shaped.advance * format.size;
    }
}

} // namespace

TextLayout layOut(std::string_view text, const TextFormat& format, Fonts& fonts) {
    TextLayout layout{std::string(text), format};
    if (!(format.size > 0) || !std::isfinite(format.size)) return layout;

    std::vector<Line> lines;
    for (const std::u32string& paragraph : paragraphsOf(text))
        wrap(shape(paragraph, format.font, fonts), format, lines);

    const double pitch = lineHeight * format.size;
    double widest = 0;
    for (const Line& line : lines)
        widest = std::max(widest, line.width);
    layout.size = {format.width > 0 ? format.width : widest,
                   format.height > 0 ? format.height : pitch * static_cast<double>(lines.size())};

    double top = 0;
    for (const Line& line : lines) {
        // A box cuts between lines, never through one, and always shows the first.
        if (top > 0 && top + format.size > layout.size.height) break;
        place(line, top, layout);
        top += pitch;
    }
    return layout;
}

} // namespace torva::detail
