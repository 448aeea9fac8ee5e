#include "platform/runtime.hpp"

#include "platform/per_run_state.hpp"
#include "platform/world.hpp"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <malloc.h>

namespace torva {
namespace {

using SteadyClock = std::chrono::steady_clock;

/// After a stall, such as a debugger's, the game goes on from where it was.
constexpr double longestFrameMs = 250;

/// All that a run holds.
struct Run : detail::World {
    Run(Runtime& runtime, RuntimeOptions given) : runtime(runtime), options(std::move(given)), random(options.seed) {}

    /// Runs the handlers of one event, and then frees what they removed.
    template <class Handlers>
    void handle(Handlers handlers) {
        ++eventDepth;
        handlers();
        if (eventDepth == 1) freeReleased();
        --eventDepth;
    }

    void advanceClock();
    /// Whether there was anything to free.
    bool freeReleased();
    void dropCallbacksAndObjects();

    Runtime& runtime;
    RuntimeOptions options;
    Random random;
    detail::PerRunState state;
    std::deque<Action> services;

    std::int64_t steps = 0;
    std::int64_t stepsAwake = 0;
    Timestamp wallClockShift = 0;
    SteadyClock::time_point lastStep = SteadyClock::now();
    int eventDepth = 0;
    /// The step in which garbage collection was asked for; -1 when it was not.
    std::int64_t garbageStep = -1;
    bool suspended = false;
    bool exitRequested = false;
    bool exitAnnounced = false;
};

/// The program's one global: the way from a handle or a free function to the run.
Run* currentRun = nullptr;

/// Every thread allocates from the one heap that the scene manager trims. Left to itself the allocator gives new
/// threads, such as the decoders and the local server's connections, heaps of their own, up to eight a processor,
/// which `malloc_trim` leaves as they are and which give memory back only when 16 MB of it is free at their top (what
/// a drawing run keeps): each stayed at the most that any thread had needed of it, a little more at every switch of
/// scenes. The bound holds only for heaps made after it, so it is set before `main`, when no thread runs.
[[maybe_unused]] const bool oneHeap = mallopt(M_ARENA_MAX, 1) == 1;

[[noreturn]] void misuse(const char* message) {
    std::fputs(message, stderr);
    std::abort();
}

Run& run() {
    if (!currentRun) misuse("The platform layer was used without a Runtime.\n");
    return *currentRun;
}

void Run::advanceClock() {
    const SteadyClock::time_point now = SteadyClock::now();
    const std::chrono::duration<double, std::milli> passed = now - std::exchange(lastStep, now);
    ++steps;
    if (suspended) return;
    ++stepsAwake;
    elapsedMs = options.virtualTime ? static_cast<double>(stepsAwake) * 1000 / screen::framesPerSecond
                                    : elapsedMs + std::min(passed.count(), longestFrameMs);
}

bool Run::freeReleased() {
    // A destructor may remove further objects and end further owners.
    for (bool freed = false;; freed = true) {
        timers.sweep(released);
        tweens.sweep(released);
        input.sweep(released);
        if (released.empty()) return freed;
        for (std::shared_ptr<void>& object : std::exchange(released, {}))
            object.reset();
    }
}

void Run::dropCallbacksAndObjects() {
    do {
        tree.clear(released);
        timers.endAll();
        tweens.endAll();
        input.sweep(released, true);
        for (Action& service : std::exchange(services, {}))
            released.push_back(std::make_shared<Action>(std::move(service)));
    } while (freeReleased());
}

} // namespace

struct Runtime::Parts : Run {
    using Run::Run;
};

detail::World& detail::world() {
    return run();
}

detail::World* detail::worldIfAny() {
    return currentRun;
}

Runtime::Runtime(RuntimeOptions options) : parts_(std::make_unique<Parts>(*this, std::move(options))) {
    if (currentRun) misuse("Only one Runtime may exist at a time.\n");
    currentRun = parts_.get();
}

Runtime::~Runtime() {
    // The run stays whole until the last destructor of the game's has finished, so each may still use the platform.
    parts_->application.end();
    do
        parts_->dropCallbacksAndObjects();
    while (parts_->state.destroyNewest());
    currentRun = nullptr;
}

Runtime& Runtime::current() {
    return run().runtime;
}

const RuntimeOptions& Runtime::options() const {
    return parts_->options;
}

void Runtime::requestExit() {
    parts_->exitRequested = true;
}

bool Runtime::exitRequested() const {
    return parts_->exitRequested;
}

void Runtime::step() {
    Run& run = *parts_;
    if (run.garbageStep >= 0 && run.steps > run.garbageStep) {
        // By now the frame after the request has also let go of the graphics side of what ended, and of the
        // pictures that it had decoded ahead and never showed.
        detail::world().textures.forgetUnheldDecodes();
        malloc_trim(0);
        run.garbageStep = -1;
    }
    run.advanceClock();
    run.handle([&] {
        for (std::size_t index = 0; index < run.services.size(); ++index)
            run.services[index]();
        if (run.suspended) return;
        run.timers.runTimers(run.elapsedMs);
        run.tweens.advance(run.elapsedMs);
        run.timers.runFrameListeners(run.elapsedMs);
    });
}

void Runtime::shiftWallClock(Timestamp seconds) {
    parts_->wallClockShift += seconds;
}

void Runtime::touch(TouchPhase phase, Point position) {
    parts_->handle([&] { parts_->input.touch(phase, position); });
}

void Runtime::key(const KeyEvent& event) {
    parts_->handle([&] { parts_->input.key(event); });
}

void Runtime::system(SystemEvent event) {
    Run& run = *parts_;
    if (event == SystemEvent::Exit) {
        run.exitRequested = true;
        if (std::exchange(run.exitAnnounced, true)) return;
    } else {
        run.suspended = event == SystemEvent::Suspend;
        run.lastStep = SteadyClock::now();
    }
    run.handle([&] {
        if (event == SystemEvent::Suspend) run.input.cancelTouch();
        run.input.system(event);
    });
}

void Runtime::typeText(std::string_view text) {
    parts_->handle([&] {
        const auto typist = parts_->input.typist();
        if (typist && typist->receiver.onText) typist->receiver.onText(text);
    });
}

void Runtime::composeText(std::string_view text) {
    parts_->handle([&] {
        const auto typist = parts_->input.typist();
        if (typist && typist->receiver.onComposition) typist->receiver.onComposition(text);
    });
}

void Runtime::addService(Action poll) {
    if (poll) parts_->services.push_back(std::move(poll));
}

void Runtime::collectGarbage() {
    if (parts_->garbageStep < 0) parts_->garbageStep = parts_->steps;
    detail::world().textures.endDecodesSoFar();
}

void Runtime::releaseLater(std::shared_ptr<void> object) {
    parts_->released.push_back(std::move(object));
}

void* Runtime::state(std::type_index type, std::shared_ptr<void> (*make)()) {
    return parts_->state.get(type, make);
}

Random& chance() {
    return run().random;
}

Timestamp wallClock() {
    const Run& current = run();
    if (const std::optional<Timestamp> start = current.options.virtualTime)
        return *start + current.wallClockShift + current.steps / screen::framesPerSecond;
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

} // namespace torva
