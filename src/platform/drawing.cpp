// The parts of the runtime and of the display that need the graphics driver.

#include "base/disk.hpp"
#include "base/numbers.hpp"
#include "platform/render/driver_time.hpp"
#include "platform/render/renderer.hpp"
#include "platform/window/event_pump.hpp"
#include "platform/world.hpp"

#include <GLES3/gl3.h>
#include <chrono>
#include <malloc.h>
#include <thread>

namespace torva {
namespace {

using namespace detail;

constexpr int offScreenScale = 2;

/// The software driver takes and frees megabytes for each frame. By itself the allocator would hand them back to the
/// system at every free and fault them in anew at the next frame, some twenty times a frame; it now keeps them, up to
/// this much, until the scene manager asks for the heap to be trimmed.
constexpr int heapKeptBytes = 64 << 20;
/// Larger blocks, such as the atlas's bitmap, are mapped of their own and given back when freed.
constexpr int largestHeapBlock = 32 << 20;

void keepTheHeap() {
    mallopt(M_MMAP_THRESHOLD, largestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, heapKeptBytes);
}

/// The run's drawing context and all that lives in it. A run that never draws never has one.
class Graphics {
public:
    /// Gives the reason when it cannot.
    std::optional<std::string> open(GlWindow::Kind kind) {
        if (!window_) {
            keepTheHeap();
            window_.emplace(kind, Runtime::current().options().title);
            if (!window_->failure()) renderer_.emplace();
        }
        return window_->failure();
    }

    /// Null when there is no context, nor can one be made off screen.
    Renderer* renderer() { return open(GlWindow::Kind::OffScreen) ? nullptr : &*renderer_; }
    [[nodiscard]] GlWindow& window() { return *window_; }

    /// Of the screen's shape as it shows now.
    GlTexture& offScreen() {
        const Size size = screen::size();
        const int width = floorToInt(offScreenScale * size.width + 0.5);
        const int height = floorToInt(offScreenScale * size.height + 0.5);
        if (offScreen_ && (offScreen_->width() != width || offScreen_->height() != height)) offScreen_.reset();
        if (!offScreen_) offScreen_.emplace(width, height);
        return *offScreen_;
    }

    int drawStage(const Target& target) {
        frame_.view = screenBox();
        frame_.record(world().tree.stage());
        const int drawCalls = renderer_->draw(frame_, target);
        frame_.clear();
        return drawCalls;
    }

private:
    std::optional<GlWindow> window_;
    std::optional<Renderer> renderer_;
    std::optional<GlTexture> offScreen_;
    DisplayList frame_; ///< Kept for its capacity.
};

/// Holds the loop to the game's rate where the display does not, or runs faster.
class FramePacer {
public:
    void wait() {
        const Clock::time_point now = Clock::now();
        due_ = std::max(due_ + frame, now - frame);
        std::this_thread::sleep_until(due_);
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration frame = Clock::duration(std::chrono::seconds(1)) / screen::framesPerSecond;

    Clock::time_point due_ = Clock::now();
};

} // namespace

std::optional<std::string> Runtime::openWindow() {
    return perRun<Graphics>().open(GlWindow::Kind::OnScreen);
}

void Runtime::runWindow() {
    if (openWindow()) return;
    Graphics& graphics = perRun<Graphics>();
    EventPump events(*this, graphics.window());
    for (FramePacer pacer; !exitRequested(); pacer.wait()) {
        events.run();
        step();
        if (events.minimised()) continue;
        graphics.window().follow(screen::size());
        graphics.drawStage(graphics.window().target());
        graphics.window().present();
    }
    system(SystemEvent::Exit);
}

std::optional<int> Runtime::drawOffScreen(const std::filesystem::path& png) {
    Graphics& graphics = perRun<Graphics>();
    if (!graphics.renderer()) return std::nullopt;
    const int drawCalls = graphics.drawStage(Target::of(graphics.offScreen(), screenBox()));
    {
        const DriverTime driverTime;
        glFinish();
    }
    if (glGetError() != GL_NO_ERROR) return std::nullopt;
    if (png.empty()) return drawCalls;

    const std::optional<std::string> file = encodeImage(graphics.offScreen().read(), ImageFormat::Png);
    return file && disk::replace(png, *file) ? std::optional(drawCalls) : std::nullopt;
}

bool saveImage(Node subject, std::string_view name, Folder folder) {
    const Object* object = objectOf(subject.id());
    if (!object) return false;
    DisplayList list{.view = object->parent ? subject.contentBounds() : screenBox(), .opaque = !object->parent};
    Renderer* renderer = hasArea(list.view) ? perRun<Graphics>().renderer() : nullptr;
    if (!renderer) return false;

    list.record(*object);
    const ImageFormat format = name.ends_with(".jpg") ? ImageFormat::Jpeg : ImageFormat::Png;
    const std::optional<std::string> file = encodeImage(renderer->develop(list, offScreenScale)->read(), format);
    world().textures.forget(name, folder);
    return file && files::write(name, folder, *file);
}

} // namespace torva
