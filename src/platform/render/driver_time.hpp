#pragma once

#include <chrono>

namespace torva::detail {

/// Adds the wall time of its scope to the run's time inside the graphics driver, which a benchmark sets apart from the
/// program's own work.
class DriverTime {
public:
    DriverTime() = default;
    ~DriverTime();
    DriverTime(const DriverTime&) = delete;
    DriverTime& operator=(const DriverTime&) = delete;

private:
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

/// Since the run began.
[[nodiscard]] double driverMilliseconds();

} // namespace torva::detail
