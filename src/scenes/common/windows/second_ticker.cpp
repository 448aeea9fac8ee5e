/*
 * Compares the wall clock with the last value seen on each frame.
 */
#include "scenes/common/windows/second_ticker.hpp"

namespace torva {

Timer everySecond(Owner owner, std::function<void(Timestamp passed)> tick) {
    return onFrame(std::move(owner), [last = wallClock(), tick = std::move(tick)]() mutable {
        const Timestamp now = wallClock();
        // From 100 to 103 it passes 3; from 100 back to 90 it passes 1.
        if (now != last) tick(std::max<Timestamp>(now - std::exchange(last, now), 1));
    });
}

} // namespace torva
