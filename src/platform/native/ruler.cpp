#include "platform/native/ruler.hpp"

#include "base/utf8.hpp"
#include "platform/display.hpp"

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
    std::size_t wordStart = 0;
    double used = 0;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char32_t character = text[index];
        const bool inLatinWord = character > U' ' && character < 0x250;
        if (!inLatinWord) wordStart = index;
        if (character == U'\n') {
            lines.push_back({std::exchange(begin, index + 1), index});
            used = 0;
        } else if (used += advance(character); used > width && index > begin && character != U' ') {
            const std::size_t end = wordStart > begin ? wordStart : index;
            lines.push_back({std::exchange(begin, end), end});
            used = this->width(text.substr(begin, index + 1 - begin));
        }
        if (!inLatinWord) wordStart = index + 1;
    }
    lines.push_back({begin, text.size()});
    return lines;
}

double Ruler::advance(char32_t character) {
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (isNew) entry->second = width({&character, 1});
    return entry->second;
}

} // namespace torva::native
