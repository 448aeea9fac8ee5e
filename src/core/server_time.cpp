/*
 * Keeps one optional timestamp per run, empty until a caller assigns it.
 */
#include "core/server_time.hpp"

#include "platform/runtime.hpp"

namespace torva {
namespace {

struct ServerClock {
    std::optional<Timestamp> now;
};

} // namespace

std::optional<Timestamp>& TimeMaster() {
    return perRun<ServerClock>().now;
}

} // namespace torva
