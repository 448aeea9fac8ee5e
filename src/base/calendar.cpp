/*
 * Converts between timestamps and the device's local time, and between timestamps and text. Each
 * way from a timestamp goes through brokenDown, which limits the range, and each way back through
 * toTimestamp.
 */
#include "base/calendar.hpp"

#include "base/strings.hpp"

#include <algorithm>
#include <array>
#include <ctime>

namespace torva {
namespace {

/// Times come from replies too; beyond the years 1 to 9999 the C library has no answer.
constexpr Timestamp earliest = -62'135'596'800;
// One day short of the year 10000 in UTC, so zones ahead of UTC stay within 9999 too.
constexpr Timestamp latest = 253'402'214'400;

std::tm brokenDown(Timestamp time) {
    const std::time_t seconds = std::clamp(time, earliest, latest);
    std::tm fields{};
    localtime_r(&seconds, &fields);
    return fields;
}

LocalTime fromFields(const std::tm& fields) {
    // The C library counts years from 1900 and months from 0: tm_year 120 and tm_mon 0 are January
    // 2020.
    return {.year = fields.tm_year + 1900,
            .month = fields.tm_mon + 1,
            .day = fields.tm_mday,
            .hour = fields.tm_hour,
            .minute = fields.tm_min,
            .second = fields.tm_sec,
            .weekday = fields.tm_wday};
}

} // namespace

LocalTime toLocalTime(Timestamp time) {
    return fromFields(brokenDown(time));
}

Timestamp toTimestamp(const LocalTime& time) {
    // mktime carries fields that are out of range, so day 32 of January becomes 1 February. The
    // lower limits keep the subtractions from overflowing, and tm_isdst -1 lets the library work
    // out summer time.
    std::tm fields{.tm_sec = time.second,
                   .tm_min = time.minute,
                   .tm_hour = time.hour,
                   .tm_mday = time.day,
                   .tm_mon = std::max(time.month, -120'000) - 1,
                   .tm_year = std::max(time.year, 1) - 1900,
                   .tm_isdst = -1};
    return std::mktime(&fields);
}

Timestamp startOfDay(Timestamp time) {
    const LocalTime local = toLocalTime(time);
    // The time of day is left at its default of 0. Cutting the timestamp to a multiple of 86400
    // would give midnight in UTC instead.
    return toTimestamp({.year = local.year, .month = local.month, .day = local.day});
}

std::string formatTime(Timestamp time, const char* format) {
    const std::tm fields = brokenDown(time);
    std::array<char, 256> text{};
    // strftime gives 0 when the result does not fit, so an overlong text comes out empty.
    return {text.data(), std::strftime(text.data(), text.size(), format, &fields)};
}

std::optional<Timestamp> parseTime(std::string_view text) {
    const std::string dashed = replaceAll(trimmed(text), "/", "-");
    for (const char* format : {"%Y-%m-%d %H:%M:%S", "%Y-%m-%d %H:%M", "%Y-%m-%d"}) {
        std::tm fields{};
        // A format counts only if it uses up the whole text. "2020-01-31 09:30" fails the first
        // and passes the second, with 0 seconds.
        if (strptime(dashed.c_str(), format, &fields) == dashed.c_str() + dashed.size())
            return toTimestamp(fromFields(fields));
    }
    return std::nullopt;
}

} // namespace torva
