#include "platform/native/ruler.hpp"

#include "base/utf8.hpp"
#include "platform/display.hpp"
#include "platform/text/line_breaks.hpp"

namespace torva::native {

double Ruler::width(std::u32string_view text) const {
    const TextFormat format{.size = fontSize_};
    return measureText(utf8::encode(text) + "|", format).width - measureText("|", format).width;
}

std::size_t Ruler::gapNearest(std::u32string_view text, double x) {
    std::size_t gap = 0;
    for (; gap < text.size() && x > advance(text[gap]) / 2; ++gap)
        x -= advance(text[gap]);
    return gap;
}

std::vector<Line> Ruler::wrap(std::u32string_view text, double width) {
    std::vector<Line> lines;
    std::size_t begin = 0;
    double used = 0;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char32_t character = text[index];
        if (character == U'\n') {
            lines.push_back({std::exchange(begin, index + 1), index});
            used = 0;
        } else if (used += advance(character); used > width && index > begin && character != U' ') {
            const std::size_t end = lastBreak(text, begin, index);
            lines.push_back({std::exchange(begin, end), end});
            used = this->width(text.substr(begin, index + 1 - begin));
        }
    }
    lines.push_back({begin, text.size()});
    return lines;
}

/// The same rules as every other text: a Latin word stays whole, and no line starts with a closing mark or ends with
/// an opening one. Where the line allows no break at all, it breaks before the character that overflows.
std::size_t Ruler::lastBreak(std::u32string_view text, std::size_t begin, std::size_t overflowing) {
    for (std::size_t end = overflowing; end > begin; --end)
        if (detail::mayBreakBetween(text[end - 1], text[end])) return end;
    return overflowing;
}

double Ruler::advance(char32_t character) {
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (isNew) entry->second = width({&character, 1});
    return entry->second;
}

} // namespace torva::native
