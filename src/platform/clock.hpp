#pragma once

#include "base/calendar.hpp"
#include "platform/owner.hpp"

/// Time, timers and frame events. Game code reads no other clock, so a test can run it faster than real time.
namespace torva {

/// Since the runtime began; stands still while the application is suspended. Timers and tweens run on it.
[[nodiscard]] double elapsedMs();
/// The application's processor time.
[[nodiscard]] double processorSeconds();
/// The device's clock, which may jump either way.
[[nodiscard]] Timestamp wallClock();

/// A handle to a timer or a frame listener. It may be dropped: the timer ends with its owner.
class Timer {
public:
    Timer() = default;
    explicit Timer(std::uint64_t id) : id_(id) {}

    [[nodiscard]] bool active() const;
    void cancel() const;
    void pause() const;
    void resume() const;

private:
    std::uint64_t id_ = 0;
};

inline constexpr int forever = -1;

/// Runs once, on the first frame at or after the delay.
Timer after(Owner owner, double delayMs, Action action);
/// Runs `times` times, and at most once a frame however short the interval is.
Timer every(Owner owner, double intervalMs, Action action, int times = forever);
Timer onFrame(Owner owner, Action action);

} // namespace torva
