#include "core/device_identifier.hpp"

#include "platform/clock.hpp"
#include "platform/device.hpp"
#include "platform/files.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <fmt/format.h>

namespace torva {
namespace {

/// The lengths of the UUID's groups of hexadecimal digits.
constexpr std::array uuidGroups{8, 4, 4, 4, 12};
constexpr std::size_t longestTime = 19;

bool isHex(char letter) {
    return (letter >= '0' && letter <= '9') || (letter >= 'A' && letter <= 'F') || (letter >= 'a' && letter <= 'f');
}

bool isDigit(char letter) {
    return letter >= '0' && letter <= '9';
}

/// Takes one group of hexadecimal digits and the "-" after it off the front.
bool takeGroup(std::string_view& text, int length) {
    const auto size = static_cast<std::size_t>(length);
    if (text.size() <= size || text[size] != '-' || !std::all_of(text.begin(), text.begin() + length, isHex))
        return false;
    text.remove_prefix(size + 1);
    return true;
}

bool hasIdentifierForm(std::string_view text) {
    for (const int length : uuidGroups)
        if (!takeGroup(text, length)) return false;
    return !text.empty() && text.size() <= longestTime && std::ranges::all_of(text, isDigit);
}

} // namespace

std::string newDeviceIdentifier() {
    std::string uuid = device::newUuid();
    std::ranges::transform(uuid, uuid.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return fmt::format("{}-{}", uuid, wallClock());
}

bool isSoundDeviceIdentifier(std::string_view identifier) {
    if (identifier.empty()) return false;
    // Read without the side effect of `dataLoadSys`, which leaves an empty file where there was none.
    return hasIdentifierForm(identifier) || identifier == files::read("uuid", Folder::Documents);
}

} // namespace torva
