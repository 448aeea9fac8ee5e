#pragma once

#include "platform/clock.hpp"
#include "platform/time/schedule.hpp"

namespace torva::detail {

/// A timer or a frame listener.
struct RunningTimer : Scheduled {
    Action action;
    double intervalMs = 0;
    int timesLeft = forever;
    bool frameListener = false;
};

class Timers : public Schedule<RunningTimer> {
public:
    void runTimers(double nowMs) const { run(nowMs, false); }
    void runFrameListeners(double nowMs) const { run(nowMs, true); }

private:
    void run(double nowMs, bool frameListeners) const;
};

} // namespace torva::detail
