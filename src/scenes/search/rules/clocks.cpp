/*
 * Reads the recovery and fever clocks out of a reply, keeping the server's own time beside the
 * start and length: a start of 1000 and a length of 3600 leave 1800 at 2800.
 */
#include "scenes/search/rules/clocks.hpp"

#include "base/numbers.hpp"

namespace torva::search {
namespace {

constexpr double usualRecoverySeconds = 3600;
constexpr double usualFeverSeconds = 180;
/// Far enough from the end of the type that no ticker counts past it.
constexpr double endOfTime = 1e15;

std::optional<ClockReading> readClock(const Record& now, const Record& start, double length) {
    // Both moments must be numbers, but a missing length does not void the clock, as the callers
    // have already put in 3600 or 180.
    if (!now.asNumber() || !start.asNumber()) return std::nullopt;
    return ClockReading{floorToInt64(std::min(now.number(), endOfTime)), {start.number(), length}};
}

} // namespace

std::optional<ClockReading> readRecoveryClock(const Record& reply) {
    return readClock(reply["server_time"], reply["search_time"],
                     reply["search_time_recover"].number(usualRecoverySeconds));
}

std::optional<ClockReading> readFeverClock(const Record& reply) {
    return readClock(reply["server_time"], reply["fever_time"], reply["search_time_fever"].number(usualFeverSeconds));
}

} // namespace torva::search
