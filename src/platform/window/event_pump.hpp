#pragma once

#include "platform/runtime.hpp"
#include "platform/window/gl_window.hpp"

union SDL_Event;

namespace torva::detail {

/// Turns the window's events into the runtime's. A finger arrives as the mouse.
class EventPump {
public:
    EventPump(Runtime& runtime, const GlWindow& window);

    /// Delivers all events that are waiting.
    void run();
    [[nodiscard]] bool minimised() const { return minimised_; }

private:
    void deliver(const SDL_Event& event);
    void deliverButton(const SDL_Event& event);
    void deliverKey(const SDL_Event& event) const;
    void deliverWindowChange(const SDL_Event& event);
    void deliverMove();
    void followKeyboard();
    [[nodiscard]] Point toContent(int x, int y) const;

    Runtime& runtime_;
    const GlWindow& window_;
    std::optional<Point> move_; ///< A mouse reports many moves in a frame, of which the last is enough.
    std::optional<Bounds> typingArea_;
    bool pressed_ = false;
    bool minimised_ = false;
};

} // namespace torva::detail
