/*
 * Searches, cuts, joins and encodes texts byte by byte, without regard to multi-byte characters.
 * Replacing is built from the other two steps: cut at the old text, then join with the new.
 */
#include "base/strings.hpp"

#include <fmt/format.h>

#include <cctype>

namespace torva {

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // Inserted text is not searched again, and matches do not overlap: "aaa" with "aa" turned into
    // "b" gives "ba". An empty `from` changes nothing.
    return join(explode(from, text), to);
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(blanks);
    // Without this, a text of blanks alone would reach `substr` with a start beyond its end.
    if (first == std::string_view::npos) return text.substr(0, 0);
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::vector<std::string> explode(std::string_view separator, std::string_view text) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 forever without shortening the text.
    while (!separator.empty()) {
        const auto cut = text.find(separator);
        if (cut == std::string_view::npos) break;
        pieces.emplace_back(text.substr(0, cut));
        text.remove_prefix(cut + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    return fmt::to_string(fmt::join(pieces, separator));
}

std::string join(const std::vector<int>& numbers, std::string_view separator) {
    return fmt::to_string(fmt::join(numbers, separator));
}

std::string formEncoded(std::string_view text) {
    std::string form;
    // A space becomes "%20". The casts matter: bytes from 0x80 on may be negative as `char`, which
    // `isalnum` does not accept.
    for (const char byte : text)
        form += std::isalnum(static_cast<unsigned char>(byte)) != 0
                    ? std::string(1, byte)
                    : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    return form;
}

} // namespace torva
