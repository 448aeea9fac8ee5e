#pragma once

#include "platform/clock.hpp"
#include "scenes/search/rules/clocks.hpp"

/// The two tickers that count the server's time on. There is one of each in a run, and they outlive the scene, so what
/// they are to draw must be bound to its owner.
namespace torva::search {

/// Asks for a search point whenever one is due.
class RecoveryTicker {
public:
    /// Reads the server's clock anew and takes the place of the running ticker.
    void start(Action onRecovered);
    void stop() { run_.renew(); }
    /// The wait for the next point begins again at that moment.
    void countFrom(const Record& searchTime) { wait_.start = searchTime.number(wait_.start); }

private:
    void tick();
    void askForPoint();

    Lifetime run_;
    Period wait_;
    Timer backOff_;
    Action onRecovered_;
};

/// Counts a fever down, and ends it.
class FeverTicker {
public:
    struct Events {
        std::function<void(double secondsLeft)> onTick;
        Action onEnd;
    };

    /// Reads the server's clock anew and takes the place of the running ticker.
    void start(Events events);

private:
    void tick();
    void end();

    Lifetime run_;
    ClockReading clock_;
    Events events_;
};

} // namespace torva::search
