/*
 * Cuts, counts, measures and formats texts, and finds dates in them. Separators and patterns are
 * first freed of their "%" escapes and then matched literally. The functions that work by
 * character rest on the UTF-8 decoder and translate positions counted from 1 into its counts from
 * 0.
 */
#include "base/text_tools.hpp"

#include "base/numbers.hpp"
#include "base/strings.hpp"
#include "base/utf8.hpp"

#include <array>
#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace torva {
namespace {

std::string unescaped(std::string_view pattern) {
    std::string plain;
    // A "%" at the very end has nothing to escape and stands for itself; "%%" gives one "%".
    for (std::size_t i = 0; i < pattern.size(); ++i)
        plain += pattern[i] == '%' && i + 1 < pattern.size() ? pattern[++i] : pattern[i];
    return plain;
}

/// The date and time with which the text begins.
std::optional<LocalTime> leadingDateTime(std::string_view text) {
    constexpr std::string_view separators = "-- ::";
    std::array<int, 6> fields{};
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // Field i must follow separator i - 1, so the year has none before it and the hour follows
        // the space.
        if (i > 0 && !text.starts_with(separators[i - 1])) return std::nullopt;
        if (i > 0) text.remove_prefix(1);
        // Being unsigned, the field admits no minus sign, and a number above 65535 is an error.
        // Whether a month or an hour is plausible is not checked here.
        std::uint16_t field = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), field);
        if (error != std::errc()) return std::nullopt;
        fields[i] = field;
        text.remove_prefix(end - text.data());
    }
    return LocalTime{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5]};
}

} // namespace

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    return explode(unescaped(separator), text);
}

int stringCount(std::string_view text, std::string_view pattern) {
    // Cutting at n matches leaves n + 1 pieces. An empty pattern cuts nowhere and counts 0.
    return static_cast<int>(split(text, pattern).size()) - 1;
}

int utf8charbytes(std::string_view text, int position) {
    if (position < 1 || position > std::ssize(text)) return 0;
    const auto lead = static_cast<unsigned char>(text[position - 1]);
    if (lead >= 1 && lead <= 127) return 1;
    // Refuses the zero byte, continuation bytes, 192 and 193, which could only begin overlong
    // forms, and leads beyond U+10FFFF.
    if (lead < 194 || lead > 244) return 0;
    if (lead <= 223) return 2;
    return lead <= 239 ? 3 : 4;
}

int utf8len(std::string_view text) {
    return utf8::length(text);
}

std::string utf8sub(std::string_view text, int first, int last) {
    const int length = utf8len(text);
    // In "hello", -3 becomes 5 - 3 + 1 = 3, so -3 to -1 means 3 to 5 and gives "llo".
    const auto resolved = [length](int position) { return position < 0 ? length + position + 1 : position; };
    const int from = std::max(resolved(first), 1);
    const int to = std::min(resolved(last), length);
    return to < from ? std::string() : utf8::slice(text, from - 1, to - from + 1);
}

std::string utf8replace(std::string_view text, const std::map<std::string, std::string>& replacements) {
    std::string result;
    // Only keys of exactly one character can match. Invalid bytes come out as replacement marks,
    // even where nothing is replaced.
    for (const std::string& character : utf8::characters(text)) {
        const auto found = replacements.find(character);
        result += found == replacements.end() ? character : found->second;
    }
    return result;
}

std::string number_format(double value, const NumberFormat& format) {
    const int decimals = std::max(format.decimals, 0);
    const double unit = std::pow(10.0, decimals);
    // The sign is judged after rounding, so that -0.4 without decimals does not show as a negative
    // zero.
    const double rounded = roundHalfUp(value * unit) / unit;
    std::string text = fmt::format("{:.{}f}", std::abs(rounded), decimals);
    // Commas go in from the right, which leaves the positions still to come unchanged: 1234567
    // gets one at 4, then one at 1. Without a point, the digits end with the text.
    for (std::size_t end = std::min(text.find('.'), text.size()); end > 3; end -= 3)
        text.insert(end - 3, ",");
    text.insert(0, format.prefix);
    if (rounded >= 0) return text;
    return format.negative == "()" ? "(" + text + ")" : format.negative + text;
}

Timestamp strtotime(std::string_view text) {
    // Tries every byte as a beginning, so words before the date are passed over.
    for (; !text.empty(); text.remove_prefix(1))
        if (const auto time = leadingDateTime(text)) return toTimestamp(*time);
    return 0;
}

} // namespace torva
