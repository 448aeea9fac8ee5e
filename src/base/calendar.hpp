#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace torva {

/// Seconds since 1970.
using Timestamp = std::int64_t;

inline constexpr Timestamp secondsPerMinute = 60;
inline constexpr Timestamp secondsPerHour = 3600;
inline constexpr Timestamp secondsPerDay = 86400;

/// A moment in the device's time zone.
struct LocalTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int weekday = 0; ///< 0 is Sunday; ignored by `toTimestamp`.
};

[[nodiscard]] LocalTime toLocalTime(Timestamp time);
[[nodiscard]] Timestamp toTimestamp(const LocalTime& time);
[[nodiscard]] Timestamp startOfDay(Timestamp time);

/// Local time in a `strftime` format; the default is the form that the server writes.
[[nodiscard]] std::string formatTime(Timestamp time, const char* format = "%Y-%m-%d %H:%M:%S");
/// Reads "2020-01-31 09:30:00" as local time; "/" may stand for "-", and the time of day may be left out.
[[nodiscard]] std::optional<Timestamp> parseTime(std::string_view text);

} // namespace torva
