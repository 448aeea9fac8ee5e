#include "platform/window/gl_window.hpp"

#include "base/numbers.hpp"
#include "platform/tree/object.hpp"

#include <SDL.h>
#include <algorithm>
#include <dlfcn.h>
#include <link.h>

namespace torva::detail {
namespace {

/// The window opens at twice the screen's size, and may be made half as large.
constexpr double openingScale = 2;
constexpr double smallestScale = 0.5;

int pixels(double length) {
    return std::max(1, floorToInt(length + 0.5));
}

void setHints(GlWindow::Kind kind) {
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (kind == GlWindow::Kind::OffScreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL turns a termination signal into an event, and off screen nobody reads those.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, kind == GlWindow::Kind::OffScreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

/// Asked before SDL looks for one, since the libraries that it tries write their own complaints.
bool displayIsNamed() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

/// When the display does not answer SDL settles for a driver that shows nothing.
bool fellBackToNoDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

/// Mesa does not free what its globals hold when it is unloaded, so every context would leak, and pay for loading it
/// again. The libraries that the first context brought in therefore stay.
void keepDriverLoaded() {
    std::vector<std::string> libraries;
    const auto note = [](dl_phdr_info* library, std::size_t, void* names) {
        static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
        return 0;
    };
    dl_iterate_phdr(note, &libraries);
    for (const std::string& library : libraries)
        if (void* handle = dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(handle);
}

Target letterbox(int width, int height, Size shape) {
    const double scale = std::min(width / shape.width, height / shape.height);
    const int boxWidth = pixels(shape.width * scale);
    const int boxHeight = pixels(shape.height * scale);
    return {0,         (width - boxWidth) / 2,           (height - boxHeight) / 2, boxWidth,
            boxHeight, {0, 0, shape.width, shape.height}};
}

} // namespace

GlWindow::GlWindow(Kind kind, const std::string& title) : kind_(kind), shape_(screen::size()) {
    failure_ = open(kind, title);
    keepDriverLoaded();
}

GlWindow::~GlWindow() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

std::optional<std::string> GlWindow::open(Kind kind, const std::string& title) {
    setHints(kind);
    if (!displayIsNamed()) return "no display was found";
    videoStarted_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!videoStarted_) return SDL_GetError();
    if (fellBackToNoDisplay()) return "the display does not answer";

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    window_ = kind == Kind::OffScreen
                  ? SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN)
                  : SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     pixels(openingScale * shape_.width), pixels(openingScale * shape_.height),
                                     SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    context_ = window_ ? SDL_GL_CreateContext(window_) : nullptr;
    if (!context_) return std::string("OpenGL ES 3 is not available: ") + SDL_GetError();

    if (kind == Kind::OnScreen) {
        SDL_SetWindowMinimumSize(window_, pixels(smallestScale * shape_.width), pixels(smallestScale * shape_.height));
        SDL_GL_SetSwapInterval(1);
    }
    return std::nullopt;
}

Target GlWindow::target() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    return letterbox(width, height, shape_);
}

Transform GlWindow::fromContent() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    const Target box = letterbox(width, height, shape_);
    const Point scale = box.pixelsPerUnit();
    return {scale.x, 0, 0, scale.y, static_cast<double>(box.x), static_cast<double>(box.y)};
}

void GlWindow::follow(Size shape) {
    if (shape.width == shape_.width && shape.height == shape_.height) return;
    // The window keeps its scale, as far as the display has room for the turned shape.
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    const double scale = std::min(width / shape_.width, height / shape_.height);
    shape_ = shape;
    if (kind_ != Kind::OnScreen) return;
    SDL_SetWindowMinimumSize(window_, pixels(smallestScale * shape.width), pixels(smallestScale * shape.height));
    SDL_SetWindowSize(window_, pixels(scale * shape.width), pixels(scale * shape.height));
}

void GlWindow::present() const {
    SDL_GL_SwapWindow(window_);
}

} // namespace torva::detail
