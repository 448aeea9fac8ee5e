#pragma once

#include <string>

/// Spans of seconds as texts.
namespace torva {

/// The fields of a countdown; the largest takes all that a larger one would have.
enum class CountDownRange {
    Days = -3,
    DaysToHours = -2,
    DaysToMinutes = -1,
    DaysToSeconds = 0,
    HoursToSeconds = 2,
    MinutesToSeconds = 3,
    Seconds = 4,
};

struct CountDownFormat {
    CountDownRange range = CountDownRange::DaysToSeconds;
    bool unitWords = false; ///< "01時間02分05秒" in place of colons.
    std::string daySuffix;
};

/// "00:59", "01:02:05", "1日01:01:01": days and hours stand only when there are any.
[[nodiscard]] std::string makeCountDown(double seconds, const CountDownFormat& format = {});
/// The largest unit alone: "2時間".
[[nodiscard]] std::string makeCountDownB(double seconds);
/// "0:05:09", "27:00:00".
[[nodiscard]] std::string makeCountDownC(double seconds);
/// An age: "1分以内", "6日前", "7日以上前".
[[nodiscard]] std::string makeCountDownD(double seconds);

} // namespace torva
