#pragma once

#include "base/calendar.hpp"
#include "base/random.hpp"
#include "platform/input.hpp"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

namespace torva {

enum class Platform { Android, IOS };

struct RuntimeOptions {
    std::filesystem::path resources;
    /// Holds the folders "documents", "caches" and "temporary".
    std::filesystem::path data;
    std::uint64_t seed = 0;
    /// When given, there is no window and no sound device, and time moves only by `Runtime::step`, from this moment.
    std::optional<Timestamp> virtualTime;
    std::string title;
    Platform platform = Platform::Android;
    bool simulator = false;
};

/// The one event thread's world: the display tree, the clocks, the source of chance and all per-run state. One exists
/// at a time; the free functions of the platform layer act on it, and ending it frees everything.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    [[nodiscard]] static Runtime& current();
    [[nodiscard]] const RuntimeOptions& options() const;

    /// Opens the window; gives the reason when it cannot.
    [[nodiscard]] std::optional<std::string> openWindow();
    /// Takes the window's events, steps and draws, 60 times a second, until an exit is asked for.
    void runWindow();
    void requestExit();
    [[nodiscard]] bool exitRequested() const;

    /// One frame, without drawing: services, then timers, tweens and frame listeners, then the freeing of what was
    /// removed. On the virtual clock it takes 1/60 s.
    void step();
    /// Moves the virtual wall clock alone.
    void shiftWallClock(Timestamp seconds);

    // The window's events enter here, and so do the driver's.
    void touch(TouchPhase phase, Point position);
    void key(const KeyEvent& event);
    void system(SystemEvent event);
    /// Text that was typed or pasted, and the text that an input method is still composing.
    void typeText(std::string_view text);
    void composeText(std::string_view text);

    /// Draws the frame off screen at twice the logical size, into a PNG when a file is given. Gives the number of draw
    /// calls, or nothing on failure. A virtual run makes its drawing context at the first call.
    std::optional<int> drawOffScreen(const std::filesystem::path& png = {});

    /// Lets a service such as HTTP or audio deliver its completions at the start of every frame.
    void addService(Action poll);
    /// Hands the memory that has been freed back to the system at the start of the step after next, when what ended
    /// is gone from the graphics side too. Without it a long game keeps the high mark of every scene it has shown.
    void collectGarbage();
    /// Keeps the object until the running event has ended.
    void releaseLater(std::shared_ptr<void> object);

    /// See `perRun`.
    [[nodiscard]] void* state(std::type_index type, std::shared_ptr<void> (*make)());

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

/// The one `T` of this run, made at first use and destroyed with the runtime. It stands in for a global, so that each
/// test starts fresh.
template <class T>
[[nodiscard]] T& perRun() {
    return *static_cast<T*>(
        Runtime::current().state(typeid(T), []() -> std::shared_ptr<void> { return std::make_shared<T>(); }));
}

/// The run's one source of chance.
[[nodiscard]] Random& chance();

} // namespace torva
