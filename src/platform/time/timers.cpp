#include "platform/time/timers.hpp"

#include "platform/runtime.hpp"
#include "platform/world.hpp"

#include <ctime>

namespace torva {
namespace {

using detail::RunningTimer;
using detail::world;

RunningTimer* running(std::uint64_t id) {
    return detail::worldIfAny() ? world().timers.find(id) : nullptr;
}

Timer start(Owner owner, double intervalMs, Action action, int times, bool frameListener) {
    if (!action) return {};
    intervalMs = intervalMs > 0 ? intervalMs : 0;
    return Timer(world().timers.add(
        {{std::move(owner), elapsedMs() + intervalMs}, std::move(action), intervalMs, times, frameListener}));
}

} // namespace

void detail::Timers::run(double nowMs, bool frameListeners) const {
    forEach([&](RunningTimer& timer) {
        if (timer.frameListener != frameListeners || !timer.isDue(nowMs)) return;
        // A timer keeps its beat, but does not make up for the turns that a slow frame cost it.
        timer.dueMs = std::max(timer.dueMs + timer.intervalMs, nowMs);
        if (timer.timesLeft > 0 && --timer.timesLeft == 0) timer.ended = true;
        timer.action();
    });
}

double elapsedMs() {
    return world().elapsedMs;
}

double processorSeconds() {
    // A virtual run must not depend on how fast the machine is.
    if (Runtime::current().options().virtualTime) return elapsedMs() / 1000;
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

bool Timer::active() const {
    return running(id_) != nullptr;
}

void Timer::cancel() const {
    if (RunningTimer* timer = running(id_)) timer->ended = true;
}

void Timer::pause() const {
    if (RunningTimer* timer = running(id_)) timer->pause(elapsedMs());
}

void Timer::resume() const {
    if (RunningTimer* timer = running(id_)) timer->resume(elapsedMs());
}

Timer after(Owner owner, double delayMs, Action action) {
    return start(std::move(owner), delayMs, std::move(action), 1, false);
}

Timer every(Owner owner, double intervalMs, Action action, int times) {
    return times == 0 ? Timer() : start(std::move(owner), intervalMs, std::move(action), times, false);
}

Timer onFrame(Owner owner, Action action) {
    return start(std::move(owner), 0, std::move(action), forever, true);
}

} // namespace torva
