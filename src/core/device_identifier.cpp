#include "core/device_identifier.hpp"

#include "base/utf8.hpp"
#include "core/request.hpp"
#include "core/saved_files.hpp"
#include "platform/clock.hpp"
#include "platform/device.hpp"
#include "platform/files.hpp"
#include "platform/runtime.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <fmt/format.h>

namespace torva {
namespace {

/// The lengths of the UUID's groups of hexadecimal digits.
constexpr std::array uuidGroups{8, 4, 4, 4, 12};

bool isHex(char letter) {
    return (letter >= '0' && letter <= '9') || (letter >= 'A' && letter <= 'F') || (letter >= 'a' && letter <= 'f');
}

bool isDigit(char letter) {
    return letter >= '0' && letter <= '9';
}

/// Whether the text begins as the form that `newDeviceIdentifier` makes and is not that form whole: cut off before
/// the time at its end, or with more than digits after its UUID.
bool isDeformedIdentifierForm(std::string_view text) {
    for (const int length : uuidGroups) {
        const auto size = static_cast<std::size_t>(length);
        const std::string_view group = text.substr(0, size);
        if (!std::ranges::all_of(group, isHex)) return false;
        if (text.size() <= size) return true;
        if (text[size] != '-') return false;
        text.remove_prefix(size + 1);
    }
    return text.empty() || !std::ranges::all_of(text, isDigit);
}

/// Whether the server would hear the identifier as the device sends it, one text in the request and in its header:
/// the header drops a space at either end, and the request "&" and "@".
bool travelsAsItStands(std::string_view text) {
    return !text.starts_with(' ') && !text.ends_with(' ') && fitsInRequest(text);
}

bool isReadable(std::string_view text) {
    return utf8::isValid(text) &&
           std::ranges::none_of(text, [](unsigned char letter) { return letter < ' ' || letter == 0x7f; });
}

struct LoginRefusal {
    bool refused = false;
};

} // namespace

std::string newDeviceIdentifier() {
    std::string uuid = device::newUuid();
    std::ranges::transform(uuid, uuid.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return fmt::format("{}-{}", uuid, wallClock());
}

bool isDamagedDeviceIdentifier(std::string_view identifier) {
    return identifier.empty() || !isReadable(identifier) || !travelsAsItStands(identifier) ||
           isDeformedIdentifierForm(identifier);
}

void noteLoginRefused() {
    perRun<LoginRefusal>().refused = true;
}

bool deviceIdentifierDamaged() {
    // Read without the side effect of `dataLoadSys`, which leaves an empty file where there was none.
    const auto saved = files::read(perServer("uuid"), Folder::Documents);
    return perRun<LoginRefusal>().refused && isDamagedDeviceIdentifier(saved.value_or(""));
}

} // namespace torva
