/*
 * Turns a posted form into items: the field's name is decoded, its characters mended and the
 * result split into keys and values, from which lists are cut on demand.
 */
#include "localserver/frame/request_items.hpp"

#include "base/strings.hpp"
#include "base/utf8.hpp"

#include <charconv>

namespace torva::server {
namespace {

// Needs two hex digits: for "%4G" the parse stops short of the end, and the percent sign then
// stays as plain text.
std::optional<char> escapedByte(std::string_view text) {
    if (text.size() < 3 || text.front() != '%') return std::nullopt;
    unsigned char byte = 0;
    const char* end = text.data() + 3;
    if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end) return std::nullopt;
    return static_cast<char>(byte);
}

} // namespace

std::string formDecoded(std::string_view encoded) {
    std::string text;
    while (!encoded.empty()) {
        const auto byte = escapedByte(encoded);
        text.push_back(byte.value_or(encoded.front() == '+' ? ' ' : encoded.front()));
        encoded.remove_prefix(byte ? 3 : 1);
    }
    // Comes after the decoding, so that an encoded "%0D%0A" becomes a single "\n" too.
    return replaceAll(text, "\r\n", "\n");
}

RequestItems::RequestItems(std::string request) : request_(std::move(request)) {
    for (const std::string& item : explode("&", request_)) {
        // Splits at the first mark only: "a@b@c" gives the key "a" and the value "b@c".
        if (const auto mark = item.find('@'); mark != std::string::npos)
            items_.set(item.substr(0, mark), item.substr(mark + 1));
        else if (!item.empty())
            items_.set(item, ""); // A bare word, as in "getTime".
    }
}

// The cut at "=" precedes the decoding, so a "%3D" inside the request survives. A "%26" is decoded
// before the items are split, and so separates them.
RequestItems RequestItems::fromForm(std::string_view form) {
    // Texts are stored and sent on to other players, so broken characters are mended at the door.
    return RequestItems(utf8::encode(utf8::decode(formDecoded(form.substr(0, form.find('='))))));
}

std::vector<std::string> RequestItems::texts(std::string_view key, std::string_view separator) const {
    std::vector<std::string> pieces = explode(separator, text(key));
    std::erase(pieces, "");
    return pieces;
}

// Empty pieces are already gone, so a number's place may shift: "3,,5" gives 3 and 5.
std::vector<int> RequestItems::integers(std::string_view key, std::string_view separator) const {
    std::vector<int> numbers;
    for (const Record piece : texts(key, separator))
        numbers.push_back(piece.integer());
    return numbers;
}

} // namespace torva::server
