// The first frame of a start, beside that of a bare SDL and GL program, each in a fresh process on the off-screen
// context. The two take turns, so that a busy machine slows both alike.

#include "app/application.hpp"
#include "app/deployment.hpp"
#include "base/disk.hpp"
#include "bench/stopwatch.hpp"
#include "core/scene_manager.hpp"
#include "localserver/local_server.hpp"
#include "platform/runtime.hpp"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

namespace torva {
namespace {

constexpr double mostLaterMs = 300;

/// Clears a frame of the phone's size in a hidden window of its own, and waits for it.
bool bareFirstFrame() {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1130, 640, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window || !SDL_GL_CreateContext(window)) return false;
    // What a frame of the game draws into.
    GLuint texture = 0;
    GLuint framebuffer = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1130, 640, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glViewport(0, 0, 1130, 640);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glFinish();
    return glGetError() == GL_NO_ERROR;
}

/// As the game starts: its local server, the application, and the frames until the logo stands, the last one drawn.
bool gameFirstFrame() {
    const disk::ScratchFolder data;
    if (prepareDataFolder(data.path())) return false;
    Deployment deployment;
    server::LocalServer localServer(server::ServerOptions{.dataFolder = data.path() / "server", .seed = 1});
    if (!localServer.error().empty()) return false;
    deployment.fillServers(localServer.baseUrl());
    Application application(deployment.runtimeOptions(data.path(), 1), deployment.settings);
    application.start();
    for (int frame = 0; frame < 120 && (gm().switching() || gm().nowViewName() != "mode_logo"); ++frame)
        application.runtime().step();
    return gm().nowViewName() == "mode_logo" && application.runtime().drawOffScreen().has_value();
}

/// Milliseconds from the fork to the first frame, as the child measured them; nothing when it failed.
std::optional<double> inChild(bool (*firstFrame)()) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        double ms = -1;
        const double taken = millisecondsOf([&] { ms = firstFrame() ? 0 : -1; });
        if (ms == 0) ms = taken;
        [[maybe_unused]] const auto written = write(pipeEnds[1], &ms, sizeof ms);
        _exit(0);
    }
    close(pipeEnds[1]);
    double ms = -1;
    const bool read = child > 0 && ::read(pipeEnds[0], &ms, sizeof ms) == sizeof ms;
    close(pipeEnds[0]);
    int status = 0;
    if (child > 0) waitpid(child, &status, 0);
    return read && ms >= 0 ? std::optional(ms) : std::nullopt;
}

void firstFrame(benchmark::State& state) {
    std::vector<double> game;
    std::vector<double> bare;
    for ([[maybe_unused]] auto turn : state) {
        const std::optional<double> bareMs = inChild(bareFirstFrame);
        const std::optional<double> gameMs = inChild(gameFirstFrame);
        if (!bareMs || !gameMs) return state.SkipWithError("a first frame could not be drawn");
        bare.push_back(*bareMs);
        game.push_back(*gameMs);
    }
    const auto median = [](std::vector<double> values) {
        std::ranges::sort(values);
        return values[values.size() / 2];
    };
    const double later = median(game) - median(bare);
    state.counters = {{"bareMs", median(bare)}, {"gameMs", median(game)}, {"laterMs", later}};
    if (later > mostLaterMs) state.SetLabel("OVER BUDGET");
}

BENCHMARK(firstFrame)->Iterations(9)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace torva
