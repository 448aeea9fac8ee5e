/*
 * Turns a span of seconds into text in four styles. All of them first floor the span to whole
 * seconds and raise negatives to 0. The styles with several fields split it with `take`, from the
 * largest unit down, each call leaving the remainder for the next; the others pick one unit by
 * testing the largest first.
 */
#include "toolkit/countdown.hpp"

#include "base/calendar.hpp"
#include "base/numbers.hpp"
#include "core/text_table.hpp"

#include <fmt/format.h>

namespace torva {
namespace {

constexpr int dayText = 10007;
constexpr int hourText = 10008;
constexpr int minuteText = 10009;
constexpr int secondText = 10010;

// 59.9 gives 59, and -3 gives 0.
Timestamp wholeSeconds(double seconds) {
    return std::max<Timestamp>(floorToInt64(seconds), 0);
}

/// Takes the whole units out of what is left.
Timestamp take(Timestamp& left, Timestamp unit) {
    const Timestamp units = left / unit;
    left %= unit;
    return units;
}

} // namespace

std::string makeCountDown(double seconds, const CountDownFormat& format) {
    using enum CountDownRange;
    // Relies on the numeric order of `CountDownRange`: a field shows for the ranges between the
    // two named, both included. Minutes, for example, cover -1 to 3.
    const auto within = [&](CountDownRange first, CountDownRange last) {
        return format.range >= first && format.range <= last;
    };
    const auto field = [&](Timestamp value, int word, const char* separator) {
        return fmt::format("{:02}{}", value, format.unitWords ? getTextData(word) : separator);
    };
    // A unit that the range leaves out is not taken, so its seconds stay for the next field: 90000
    // under `HoursToSeconds` gives "25:00:00".
    Timestamp left = wholeSeconds(seconds);
    std::string text;
    if (within(Days, DaysToSeconds) && left >= secondsPerDay)
        text += std::to_string(take(left, secondsPerDay)) + getTextData(dayText) + format.daySuffix;
    // Two digits are a minimum width, not a limit: 3725 under `MinutesToSeconds` gives "62:05".
    if (within(DaysToHours, HoursToSeconds) && left >= secondsPerHour)
        text += field(take(left, secondsPerHour), hourText, ":");
    if (within(DaysToMinutes, MinutesToSeconds)) text += field(take(left, secondsPerMinute), minuteText, ":");
    if (within(DaysToSeconds, Seconds)) text += field(left, secondText, "");
    return text;
}

std::string makeCountDownB(double seconds) {
    const Timestamp whole = wholeSeconds(seconds);
    // The division drops the rest, so 7199 seconds still count as one hour.
    for (const auto& [unit, word] :
         {std::pair{secondsPerDay, dayText}, {secondsPerHour, hourText}, {secondsPerMinute, minuteText}})
        if (whole >= unit) return std::to_string(whole / unit) + getTextData(word);
    return formatNumber(seconds) + getTextData(secondText);
}

std::string makeCountDownC(double seconds) {
    Timestamp left = wholeSeconds(seconds);
    const Timestamp hours = take(left, secondsPerHour);
    const Timestamp minutes = take(left, secondsPerMinute);
    return fmt::format("{}:{:02}:{:02}", hours, minutes, left);
}

std::string makeCountDownD(double seconds) {
    const Timestamp age = wholeSeconds(seconds);
    // The number is the real count of days, not a fixed 7: ten days give "10日以上前".
    if (age >= 7 * secondsPerDay) return fmt::format("{}日以上前", age / secondsPerDay);
    if (age >= secondsPerDay) return fmt::format("{}日前", age / secondsPerDay);
    if (age >= secondsPerHour) return fmt::format("{}時間前", age / secondsPerHour);
    if (age >= secondsPerMinute) return fmt::format("{}分前", age / secondsPerMinute);
    return "1分以内";
}

} // namespace torva
