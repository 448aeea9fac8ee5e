#pragma once

#include "base/calendar.hpp"
#include "base/record.hpp"

namespace torva::search {

/// A stretch of the server's time: the wait for the next search point, or a fever.
struct Period {
    double start = 0;
    double length = 0;

    [[nodiscard]] double left(Timestamp now) const { return start + length - static_cast<double>(now); }
    [[nodiscard]] bool isOver(Timestamp now) const { return left(now) <= 0; }
};

/// A period, and the server's time when it was reported.
struct ClockReading {
    Timestamp now = 0;
    Period period;
};

/// Nothing when the reply lacks one of the two moments.
[[nodiscard]] std::optional<ClockReading> readRecoveryClock(const Record& reply);
[[nodiscard]] std::optional<ClockReading> readFeverClock(const Record& reply);

} // namespace torva::search
