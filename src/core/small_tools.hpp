#pragma once

#include "base/calendar.hpp"
#include "base/geometry.hpp"
#include "base/record.hpp"
#include "platform/runtime.hpp"

/// Small functions that need the run's clock, chance or log.
namespace torva {

[[nodiscard]] int getTableQty(const Record& collection);

template <class T>
void shuffle(std::vector<T>& values) {
    chance().shuffle(values);
}

/// A date that is not given is today's.
struct DateParts {
    std::optional<int> year;
    std::optional<int> month;
    std::optional<int> day;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

[[nodiscard]] Timestamp mkTime(const DateParts& parts = {});

struct Heading {
    double distance = 0;
    double degrees = 0;
    Point step;
};

/// The way between two points in that many steps; a negative count is the length of a step.
[[nodiscard]] Heading getAngle(Point from, Point to, double steps);

/// Dumps a value to the debug output, in the simulator alone.
void print_ro(const Record& value);

} // namespace torva
