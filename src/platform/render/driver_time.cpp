/*
 * Sums the lifetimes of all `DriverTime` objects in one counter for the run; a scope nested in
 * another would count twice.
 */
#include "platform/render/driver_time.hpp"

#include "platform/runtime.hpp"

namespace torva::detail {
namespace {

struct DriverClock {
    std::chrono::steady_clock::duration spent{};
};

} // namespace

DriverTime::~DriverTime() {
    perRun<DriverClock>().spent += std::chrono::steady_clock::now() - start_;
}

double driverMilliseconds() {
    return std::chrono::duration<double, std::milli>(perRun<DriverClock>().spent).count();
}

} // namespace torva::detail
