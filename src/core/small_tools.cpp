/*
 * Gathers small helpers for dates, directions and debug dumps; the dump walks a record recursively
 * and prints it line by line.
 */
#include "core/small_tools.hpp"

#include "platform/clock.hpp"
#include "platform/log.hpp"

#include <fmt/format.h>

namespace torva {
namespace {

// Levels 0 to 2 are listed entry by entry; a collection nested deeper is printed as JSON on one
// line.
constexpr int deepestDump = 2;

std::string_view kindOf(const Record& value) {
    if (value.isCollection()) return "table";
    if (value.isText()) return "string";
    if (value.isBool()) return "boolean";
    return value.isNumber() ? "number" : "nil";
}

std::string shown(const Record& value) {
    return value.isText() ? value.text() : value.json();
}

void dumpEntries(const Record& record, int level) {
    std::string indent;
    for (int i = 0; i < level; ++i)
        indent += " \t";
    for (const auto& [key, value] : record.entries()) {
        if (!value.isCollection() || level == deepestDump) {
            print(fmt::format("{}[{}] => ({}){}", indent, key, kindOf(value), shown(value)));
            continue;
        }
        print(fmt::format("{}[{}] =>", indent, key));
        dumpEntries(value, level + 1);
        print("");
    }
}

} // namespace

int getTableQty(const Record& collection) {
    return collection.size();
}

// Only the date falls back to today; the time of day defaults to zero, so `mkTime()` is today at
// 00:00:00.
Timestamp mkTime(const DateParts& parts) {
    const LocalTime today = toLocalTime(wallClock());
    return toTimestamp({parts.year.value_or(today.year), parts.month.value_or(today.month),
                        parts.day.value_or(today.day), parts.hour, parts.minute, parts.second});
}

// From (0, 0) to (3, 4) the length is 5: 10 steps give a step of (0.3, 0.4), and -2 gives one of
// length 2, (1.2, 1.6). A count of 0 gives no movement instead of a division by zero.
Heading getAngle(Point from, Point to, double steps) {
    const double length = distance(from, to);
    const double angle = std::atan2(to.y - from.y, to.x - from.x);
    const double stepLength = steps > 0 ? length / steps : -steps;
    return {length, degrees(angle), Point{std::cos(angle), std::sin(angle)} * stepLength};
}

void print_ro(const Record& value) {
    if (!Runtime::current().options().simulator) return;
    print("--------------- print_r start ---------------");
    print(kindOf(value));
    if (value.isCollection())
        dumpEntries(value, 0);
    else
        print(shown(value));
    print("--------------- print_r end ---------------");
}

} // namespace torva
