#pragma once

#include "platform/render/gl_texture.hpp"

struct SDL_Window;

namespace torva::detail {

/// The system's window with its GL ES 3 context, or a context that needs no display.
class GlWindow {
public:
    enum class Kind { OnScreen, OffScreen };

    GlWindow(Kind kind, const std::string& title);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    /// Why it could not be opened.
    [[nodiscard]] const std::optional<std::string>& failure() const { return failure_; }

    /// Turns the window to the screen's new shape, keeping its scale.
    void follow(Size shape);
    /// The largest box of the screen's shape, in the middle of the window.
    [[nodiscard]] Target target() const;
    /// From the screen to the window's coordinates, in which the mouse moves.
    [[nodiscard]] Transform fromContent() const;
    void present() const;

private:
    [[nodiscard]] std::optional<std::string> open(Kind kind, const std::string& title);

    Kind kind_;
    Size shape_;
    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::optional<std::string> failure_;
};

} // namespace torva::detail
