/*
 * Pairs a motion with the tracks it moves, each reached through its own pair of functions, and
 * keeps these tweens in a schedule that is advanced by time.
 */
#pragma once

#include "platform/time/schedule.hpp"
#include "platform/tween.hpp"

namespace torva::detail {

/// One number that a tween moves.
struct Track {
    std::function<double()> read;
    std::function<void(double)> write;
    double end = 0;
    double start = 0;
};

struct RunningTween : Scheduled {
    Motion motion;
    std::vector<Track> tracks;
    bool relative = false;
    bool begun = false;
    int roundsDone = 0;
};

class Tweens : public Schedule<RunningTween> {
public:
    void advance(double nowMs) const;
};

} // namespace torva::detail
