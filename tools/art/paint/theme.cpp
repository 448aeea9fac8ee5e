/*
 * Turns a colour word into a Color by trying three readings in turn: a fixed name, a hex triplet,
 * then a decimal rarity.
 */
#include "tools/art/paint/theme.hpp"

#include <array>
#include <charconv>
#include <utility>

namespace torva::art {
namespace {

constexpr std::pair<std::string_view, Color> namedColors[] = {
    {"accent", theme::accent}, {"steel", theme::steel},   {"dark", theme::ground},   {"mist", theme::mist},
    {"gold", theme::gold},     {"red", theme::red},       {"white", white},          {"black", black},
    {"grey", hex(0x7d8794)},   {"silver", hex(0xc9d4e0)}, {"bronze", hex(0xc9854e)}, {"brown", hex(0x8a5f3c)},
    {"orange", hex(0xff8a33)}, {"yellow", hex(0xffe45c)}, {"green", hex(0x5fcf66)},  {"olive", hex(0x76864e)},
    {"cyan", hex(0x5fdcff)},   {"blue", hex(0x4590f5)},   {"purple", hex(0xa871f5)}, {"pink", hex(0xff7db4)},
    {"sand", hex(0xd2b880)},   {"paper", hex(0xefe6d0)}};

// Place in the list is the rarity minus one. Each entry has to be a name in namedColors, because
// findColor looks it up there.
constexpr std::array<std::string_view, 6> rarityColors{"mist", "green", "blue", "purple", "gold", "pink"};

// The whole text must be digits of the base: an empty text, a sign, a trailing letter or an
// overflow gives nothing.
std::optional<unsigned> readNumber(std::string_view digits, int base) {
    unsigned value = 0;
    const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    if (read.ec != std::errc{} || read.ptr != digits.data() + digits.size()) return std::nullopt;
    return value;
}

} // namespace

std::optional<Color> findColor(std::string_view name) {
    for (const auto& [known, color] : namedColors)
        if (known == name) return color;
    if (name.size() == 7 && name.starts_with('#'))
        if (const auto value = readNumber(name.substr(1), 16)) return hex(*value);
    // Rarity 7 gives (7 - 1) % 6 = 0, mist again. Zero is caught first, since 0 - 1 would wrap
    // round in unsigned arithmetic.
    if (const auto rarity = readNumber(name, 10))
        return findColor(rarityColors[*rarity == 0 ? 0 : (*rarity - 1) % rarityColors.size()]);
    return std::nullopt;
}

} // namespace torva::art
