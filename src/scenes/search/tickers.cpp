/*
 * Fetches the server's clock, then counts it on locally, one step per tick. Starting a ticker
 * renews its `run_`, which owns its requests and timers, so those of the earlier start fall away.
 * The recovery ticker counts in the shared `TimeMaster` and asks for a point when its wait is
 * over; the fever ticker counts in its own `clock_` and closes the fever when the server has
 * answered.
 */
#include "scenes/search/tickers.hpp"

#include "core/server_time.hpp"
#include "scenes/search/explorer.hpp"
#include "scenes/search/requests.hpp"

namespace torva::search {
namespace {

constexpr double tickTime = 990;
constexpr double retryTime = 5000;

using ClockReader = std::optional<ClockReading> (*)(const Record& reply);

// A refusal and a reply without a readable clock both come out empty, so callers have a single
// failure to handle.
std::optional<ClockReading> readingOf(const Reply& reply, ClockReader read) {
    return reply.refused() ? std::nullopt : read(reply.data());
}

/// Keeps asking until the server has told the time.
void fetchClock(Owner owner, ClockReader read, const std::function<void(const ClockReading&)>& onRead) {
    requestClocks(owner, [=](const Reply& reply) {
        if (const auto reading = readingOf(reply, read))
            onRead(*reading);
        else
            after(owner, retryTime, [=] { fetchClock(owner, read, onRead); });
    });
}

// The first tick comes at once, not after an interval: a clock read as 100 already stands at 101
// when this returns.
void tickFromNowOn(Owner owner, const Action& tick) {
    every(owner, tickTime, tick);
    tick();
}

} // namespace

void RecoveryTicker::start(Action onRecovered) {
    stop();
    onRecovered_ = std::move(onRecovered);
    fetchClock(run_, readRecoveryClock, [this](const ClockReading& reading) {
        TimeMaster() = reading.now;
        wait_ = reading.period;
        tickFromNowOn(run_, [this] { tick(); });
    });
}

void RecoveryTicker::tick() {
    TimeMaster() = TimeMaster().value_or(0) + 1;
    if (wait_.isOver(*TimeMaster()) && !backOff_.active()) askForPoint();
}

void RecoveryTicker::askForPoint() {
    requestRecovery(run_, *TimeMaster(), [this](const Reply& reply) {
        const auto reading = readingOf(reply, readRecoveryClock);
        if (!reading) {
            // The timer's action is empty on purpose. `tick` looks at whether it is still active,
            // and that alone holds back the next request.
            backOff_ = after(run_, retryTime, [] {});
            return;
        }
        takeSearchPoints(reply);
        // The length of the wait stays as `start` read it; a grant moves its beginning. The points
        // are stored before `onRecovered_` runs, so that it can draw the new number.
        wait_.start = reading->period.start;
        TimeMaster() = reading->now;
        onRecovered_();
    });
}

void FeverTicker::start(Events events) {
    run_.renew();
    events_ = std::move(events);
    fetchClock(run_, readFeverClock, [this](const ClockReading& reading) {
        clock_ = reading;
        tickFromNowOn(run_, [this] { tick(); });
    });
}

void FeverTicker::tick() {
    ++clock_.now;
    events_.onTick(clock_.period.left(clock_.now));
    // The local count prompts the request, but the fever lasts until the reply arrives.
    if (clock_.period.isOver(clock_.now)) requestFeverEnd(run_, [this](const Reply&) { end(); });
}

// Renewing first stops the ticks and drops other pending replies, so `onEnd` is not run again for
// the same fever. The flag is cleared before the handler is called, which therefore runs with the
// fever already off.
void FeverTicker::end() {
    run_.renew();
    setFever(false);
    events_.onEnd();
}

} // namespace torva::search
