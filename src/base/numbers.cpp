/*
 * Converts doubles to and from text and down to integers, so that text which is no number gives
 * nothing and a value out of range gives the nearest limit.
 */
#include "base/numbers.hpp"

#include "base/strings.hpp"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace torva {
namespace {

template <class Integer>
Integer floorWithin(double value) {
    using Limits = std::numeric_limits<Integer>;
    // Not-a-number fails both comparisons below and would reach the cast, which is undefined for
    // it.
    if (std::isnan(value)) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    // For 64 bits the limit turns into 2^63 as a double, one more than the type holds, so `>=`
    // must catch it before the cast.
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Integer>(std::floor(value));
}

} // namespace

std::string formatNumber(double value) {
    return fmt::format("{:.14g}", value == 0 ? 0.0 : value); // A player must never read "-0".
}

std::optional<double> parseNumber(std::string_view text) {
    text = trimmed(text);
    // `from_chars` takes no leading plus. "+-5" keeps its plus and is refused for it.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // `stop` refuses "12px", and `isfinite` refuses "inf" and "nan", which `from_chars` can read.
    if (error != std::errc{} || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

int floorToInt(double value) {
    return floorWithin<int>(value);
}

std::int64_t floorToInt64(double value) {
    return floorWithin<std::int64_t>(value);
}

double roundHalfUp(double value) {
    // 2.5 gives 3 and -2.5 gives -2.
    return std::floor(value + 0.5);
}

} // namespace torva
