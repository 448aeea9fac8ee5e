// What the display tree costs over bare GL and over LÖVE, and how well a busy screen is batched.

#include "base/disk.hpp"
#include "bench/stopwatch.hpp"
#include "platform/display.hpp"
#include "platform/render/gl_texture.hpp"
#include "platform/runtime.hpp"

#include "platform/inspection.hpp"

#include <GLES3/gl3.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fmt/format.h>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

namespace torva {
namespace {

constexpr int spriteCounts[] = {500, 2000, 8000};
// Must be no less than the largest of the counts above, because the floor's index buffer is built
// once for this many quads. With four vertices a quad the highest index is 31999, which fits the
// 16-bit indices; they would run out past 16384 quads.
constexpr int mostSprites = 8000;
constexpr int spriteSide = 32;
constexpr double mostOverFloor = 1.05;
/// Drawn before each turn and not measured.
constexpr int warmFrames = 2;
constexpr int mostDrawCalls = 10;

// The order of the members matters: the runtime is given the folder's path, so the folder is made
// first and, as members die in reverse, outlives the runtime.
struct Stage {
    disk::ScratchFolder folder;
    Runtime runtime{{.data = folder.path(), .virtualTime = 0}};
};

// Every fourth byte, the alpha, is 200 and the rest stay below 200, so no colour exceeds its
// alpha, as premultiplied blending expects. The seed shifts the colours; seeds 200 apart give the
// same picture.
detail::Bitmap pattern(int side, int seed) {
    detail::Bitmap bitmap(side, side);
    for (std::size_t index = 0; index < bitmap.bytes.size(); ++index)
        bitmap.bytes[index] =
            static_cast<std::uint8_t>(index % 4 == 3 ? 200 : (index + static_cast<std::size_t>(seed)) % 200);
    return bitmap;
}

// The side and seed make the name, so equal arguments write and load the same file again, while a
// new pair gives a new picture.
Texture patternFile(int side, int seed) {
    const std::string name = fmt::format("{}-{}.png", side, seed);
    files::write(name, Folder::Documents, detail::encodeImage(pattern(side, seed), detail::ImageFormat::Png).value());
    return loadTexture(name, Folder::Documents);
}

// Depends on nothing but its arguments, so two contenders given the same frame numbers draw the
// same places. Each frame moves a sprite by 1 across and 0.5 along the other axis, and fmod wraps
// it at the screen's edge.
Point placeOf(int sprite, int frame) {
    return {std::fmod(sprite * 37.3 + frame, screen::width), std::fmod(sprite * 17.7 + frame * 0.5, screen::height)};
}

/// The plainest shader: a position, and a texel that is drawn as it is.
class BareProgram {
public:
    BareProgram() {
        const GLuint vertex = compile(GL_VERTEX_SHADER, R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uvIn;
uniform mat3x2 toClip;
out vec2 uv;
void main() {
    gl_Position = vec4(toClip * vec3(position, 1.0), 0.0, 1.0);
    uv = uvIn;
})");
        const GLuint fragment = compile(GL_FRAGMENT_SHADER, R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 uv;
out vec4 result;
void main() { result = texture(picture, uv); })");
        glAttachShader(name_, vertex);
        glAttachShader(name_, fragment);
        glLinkProgram(name_);
        // A shader that is still attached is only marked here; GL frees it when the program goes.
        glDeleteShader(vertex);
        glDeleteShader(fragment);
    }

    ~BareProgram() { glDeleteProgram(name_); }
    // A copy would hold the same GL name and delete it a second time.
    BareProgram(const BareProgram&) = delete;
    BareProgram& operator=(const BareProgram&) = delete;

    void use() const {
        // glUniform calls act on the program in use, so this comes first.
        glUseProgram(name_);
        // Three columns of two: scale x, scale y, then the shift. An x of 0 goes to -1, half the
        // width to 0 and the full width to 1.
        const GLfloat toClip[] = {2 / screen::width, 0, 0, 2 / screen::height, -1, -1};
        glUniformMatrix3x2fv(glGetUniformLocation(name_, "toClip"), 1, GL_FALSE, toClip);
        glUniform1i(glGetUniformLocation(name_, "picture"), 0);
    }

private:
    static GLuint compile(GLenum kind, const char* source) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        return shader;
    }

    GLuint name_ = glCreateProgram();
};

/// The floor: the same quads from one buffer in one call, with the plainest shader.
class BareLoop {
public:
    BareLoop() {
        glGenBuffers(2, buffers_);
        std::vector<GLushort> indices;
        // Two triangles share the diagonal of each quad: quad 1 gets 4, 5, 6 and 4, 6, 7. The
        // corners must be written in the order that draw uses.
        for (int quad = 0; quad < mostSprites; ++quad)
            for (const int corner : {0, 1, 2, 0, 2, 3})
                indices.push_back(static_cast<GLushort>(4 * quad + corner));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
    }

    void draw(int count, int frame) {
        // Clearing keeps the memory, so once the largest count has been drawn, later frames
        // allocate nothing here.
        vertices_.clear();
        for (int sprite = 0; sprite < count; ++sprite) {
            const Point center = placeOf(sprite, frame);
            for (const Point uv : {Point{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
                // The texture corner doubles as the offset from the centre: (0, 0) lands 16 units
                // before it on both axes, (1, 1) 16 units after.
                const Point corner = center + (uv - Point{0.5, 0.5}) * spriteSide;
                for (const double number : {corner.x, corner.y, uv.x, uv.y})
                    vertices_.push_back(static_cast<float>(number));
            }
        }
        // All the state the call depends on is set again each frame, since the display tree draws
        // between the floor's turns and may leave other bindings behind.
        glBindFramebuffer(GL_FRAMEBUFFER, target_.framebuffer());
        glViewport(0, 0, target_.width(), target_.height());
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        program_.use();
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, picture_.name());
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
        glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices_) * sizeof(float), vertices_.data(), GL_STREAM_DRAW);
        // A vertex is four floats, x, y, u, v: 16 bytes from one to the next, with the texture
        // corner 8 bytes in.
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), reinterpret_cast<void*>(2 * sizeof(float)));
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glDisableVertexAttribArray(2);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
        glDrawElements(GL_TRIANGLES, 6 * count, GL_UNSIGNED_SHORT, nullptr);
        // GL may return before the pixels are done; waiting here brings the rasterising into the
        // measured time.
        glFinish();
    }

private:
    // These members make GL objects as they are constructed, so a runtime with a current context
    // must exist before a BareLoop and outlast it.
    detail::GlTexture target_{1130, 640};
    detail::GlTexture picture_{pattern(spriteSide, 0)};
    BareProgram program_;
    GLuint buffers_[2]{};
    std::vector<float> vertices_;
};

/// Of a frame: its wall time, and the processor time of all the threads of its process, which a busy machine changes
/// far less.
struct Cost {
    double wallMs = 0;
    double processorMs = 0;

    Cost& operator+=(const Cost& other) {
        wallMs += other.wallMs;
        processorMs += other.processorMs;
        return *this;
    }
    [[nodiscard]] Cost operator/(double divisor) const { return {wallMs / divisor, processorMs / divisor}; }
};

double processorMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

template <class Work>
Cost costOf(Work work) {
    // The processor clock is read outside the wall clock's span. As it adds up all threads, its
    // figure can exceed the wall time: five threads busy for 2 ms count as 10 ms.
    const double processorBefore = processorMs();
    const double wall = millisecondsOf(work);
    return {wall, processorMs() - processorBefore};
}

/// LÖVE drawing the same sprites in a process of its own, which answers a turn at a time (bench/love/main.lua).
class Yardstick {
public:
    Yardstick() {
        int toChild[2];
        int fromChild[2];
        // Leaves both streams null, which frameCost answers with nothing.
        if (pipe(toChild) != 0 || pipe(fromChild) != 0) return;
        child_ = fork();
        if (child_ == 0) {
            dup2(toChild[0], STDIN_FILENO);
            dup2(fromChild[1], STDOUT_FILENO);
            // The standard streams now hold the ends the child needs. If it kept its copy of the
            // writing end of its own input, it would never see that input close.
            for (const int end : {toChild[0], toChild[1], fromChild[0], fromChild[1]})
                close(end);
            // Set after the fork, so the parent's environment is untouched.
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            execlp("love", "love", LOVE_YARDSTICK, nullptr);
            // Reached only when execlp fails. _exit skips the exit handlers and the flushing of
            // stdio buffers that the child copied from the parent.
            _exit(127);
        }
        close(toChild[0]);
        // With the parent's copy of this end closed, reading the answers meets the end of the file
        // once the child is gone, rather than blocking.
        close(fromChild[1]);
        input_ = fdopen(toChild[1], "w");
        output_ = fdopen(fromChild[0], "r");
    }

    ~Yardstick() {
        // Closing the input tells the child that no more requests come. It must precede waitpid,
        // or a child waiting for its next line and a parent waiting for the child would hold each
        // other up.
        if (input_) std::fclose(input_);
        if (output_) std::fclose(output_);
        if (child_ > 0) waitpid(child_, nullptr, 0);
    }

    Yardstick(const Yardstick&) = delete;
    Yardstick& operator=(const Yardstick&) = delete;

    /// The mean cost of a frame; nothing when LÖVE is not there or has stopped.
    std::optional<Cost> frameCost(std::string_view mode, int count, int frames, int first) {
        if (!input_ || !output_ || failed_) return std::nullopt;
        // A request is one line, such as "batch 2000 6 12". A stream to a pipe is buffered, so
        // without the flush the line could stay here while both processes wait.
        fmt::print(input_, "{} {} {} {}\n", mode, count, frames, first);
        std::fflush(input_);
        Cost cost;
        if (std::fscanf(output_, "%lf %lf", &cost.wallMs, &cost.processorMs) == 2) return cost;
        // Stays set: after one unreadable answer every later call returns nothing at once.
        failed_ = true;
        return std::nullopt;
    }

private:
    pid_t child_ = -1;
    std::FILE* input_ = nullptr;
    std::FILE* output_ = nullptr;
    bool failed_ = false;
};

/// The display tree's frame: every sprite moved, a step, and the drawing.
class TreeLoop {
public:
    TreeLoop() : texture_(patternFile(spriteSide, 0)) {}

    void show(int count) {
        // Before the first call there is no group to remove. The new sprites all go under one new
        // group, so the next call can drop them together.
        if (field_.alive()) field_.remove();
        field_ = newGroup(stage());
        sprites_.clear();
        for (int sprite = 0; sprite < count; ++sprite)
            sprites_.push_back(newSprite(field_, texture_));
    }

    [[nodiscard]] bool draw(int frame) {
        for (int index = 0; const Sprite& sprite : sprites_)
            sprite.setPosition(placeOf(index++, frame));
        Runtime::current().step();
        return Runtime::current().drawOffScreen().has_value();
    }

private:
    Texture texture_;
    Group field_;
    std::vector<Sprite> sprites_;
};

// One count in one round. While the round runs, the floor and tree costs are sums; movingSprites
// turns them into means per frame before it stores the turn.
struct Turn {
    Cost floor;
    Cost tree;
    double ownMs = 0; ///< The tree's frame less its time in the graphics driver.
    /// Of the own work, what the benchmark's loop takes to work out the places, which every contender pays alike.
    double placingMs = 0;
    std::optional<Cost> loveBatch;
    std::optional<Cost> loveDraws;
};

// atoi gives 0 for text that is no number, and the lower bound makes that 1, so the callers can
// divide by the result.
int settingOf(const char* name, int otherwise) {
    const char* value = std::getenv(name);
    return value ? std::max(1, std::atoi(value)) : otherwise;
}

// Sorts its own copy. The list must not be empty, which medianOf sees to; {3, 1, 10, 2} gives 2.5.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    const std::size_t half = values.size() / 2;
    return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
}

std::string ratio(std::optional<double> ratio) {
    return ratio ? fmt::format("{:.3f}", *ratio) : "-";
}

double loadAverage() {
    double load = 0;
    getloadavg(&load, 1);
    return load;
}

/// The mean time that working out the places of the sprites takes a frame, without placing them.
double placingMs(int count, int first, int frames) {
    double sum = 0;
    const double ms = millisecondsOf([&] {
        for (int frame = first; frame < first + frames; ++frame)
            for (int sprite = 0; sprite < count; ++sprite)
                sum += placeOf(sprite, frame).x;
    });
    // Uses the sum, so that the compiler cannot discard the loops that made it.
    benchmark::DoNotOptimize(sum);
    return ms / frames;
}

/// Every contender takes the same frames of each count in turn, round after round, so that the machine's load falls
/// on all of them alike; each is set against the floor of its own round.
void movingSprites() {
    const int rounds = settingOf("BENCH_ROUNDS", 15);
    const int frames = settingOf("BENCH_FRAMES", 6);
    // LP_NUM_THREADS is printed as a C string and so must be set; main does that before calling
    // this function.
    fmt::print("Moving {}-pixel sprites at 1130 by 640, {} frames a turn, {} rounds, LP_NUM_THREADS={}\n", spriteSide,
               frames, rounds, std::getenv("LP_NUM_THREADS"));
    // Declared before everything that holds textures or GL objects, so it is destroyed after them.
    Stage run;
    TreeLoop tree;
    tree.show(1);
    // A trial frame: if drawing fails, the function ends before the floor is built and LÖVE is
    // started.
    if (!tree.draw(0)) {
        fmt::print("cannot draw\n");
        return;
    }
    BareLoop floor;
    Yardstick love;

    std::map<int, std::vector<Turn>> turns;
    for (int round = 1; round <= rounds; ++round) {
        fmt::print("round {} (load {:.1f}): wall time, and processor time after the slash\n", round, loadAverage());
        fmt::print("  {:>7} {:>17} {:>13} {:>13} {:>13} {:>10}\n", "sprites", "floor", "tree", "LÖVE batch",
                   "LÖVE draws", "own work");
        for (const int count : spriteCounts) {
            // With 6 frames, round 1 warms up on frames 10 and 11 and measures 12 to 17; round 2
            // measures 24 to 29. As rounds count from 1, the warm frames never fall below 0.
            const int first = round * frames * 2;
            Turn turn;
            const auto floorTurn = [&] {
                for (int frame = first - warmFrames; frame < first; ++frame)
                    floor.draw(count, frame);
                // The floor runs twice a round, so each frame adds half its cost. Six frames of 2
                // ms and later six of 4 ms add up to 18 ms, and the division by the frames then
                // gives 3 ms.
                for (int frame = first; frame < first + frames; ++frame)
                    turn.floor += costOf([&] { floor.draw(count, frame); }) / 2;
            };
            const auto treeTurn = [&] {
                tree.show(count);
                for (int frame = first - warmFrames; frame < first; ++frame)
                    if (!tree.draw(frame)) return false;
                // Read after the warm frames, so that only the driver's time in the measured
                // frames is taken off.
                const double driverBefore = inspection::graphicsDriverMs();
                for (int frame = first; frame < first + frames; ++frame)
                    turn.tree += costOf([&] { (void)tree.draw(frame); });
                // Needs the sum in turn.tree, before it is divided by the frames. A sum of 30 ms
                // with 24 ms in the driver leaves 1 ms a frame over 6 frames.
                turn.ownMs = (turn.tree.wallMs - (inspection::graphicsDriverMs() - driverBefore)) / frames;
                turn.placingMs = placingMs(count, first, frames);
                return true;
            };
            // Whoever comes after the other process finds the processors' caches cold, so the order turns with each
            // round; the floor runs twice, last as well, so that a load that changes within the round falls on it too.
            for (int place = 0; place < 4; ++place) {
                // Round 1 runs LÖVE batch, LÖVE draws, tree, floor; round 2 starts with LÖVE
                // draws, and round 4 with the floor.
                switch ((place + round) % 4) {
                case 0: floorTurn(); break;
                case 1: turn.loveBatch = love.frameCost("batch", count, frames, first); break;
                case 2: turn.loveDraws = love.frameCost("draws", count, frames, first); break;
                default:
                    // A tree that cannot draw ends the whole comparison, with no medians printed.
                    if (!treeTurn()) return;
                }
            }
            floorTurn();
            turn.floor = turn.floor / frames;
            turn.tree = turn.tree / frames;
            const auto both = [&](std::optional<Cost> cost) {
                if (!cost) return std::string("-");
                return fmt::format("{:.3f}/{:.3f}", cost->wallMs / turn.floor.wallMs,
                                   cost->processorMs / turn.floor.processorMs);
            };
            fmt::print("  {:>7} {:>6.2f}/{:>6.2f} ms {:>13} {:>13} {:>13} {:>7.3f} ms\n", count, turn.floor.wallMs,
                       turn.floor.processorMs, both(turn.tree), both(turn.loveBatch), both(turn.loveDraws), turn.ownMs);
            turns[count].push_back(turn);
        }
    }

    // The member pointer picks which half of each cost the table compares. The own work and the
    // places are wall times in both tables.
    for (const auto& [title, part] : {std::pair{"wall time", &Cost::wallMs}, {"processor time", &Cost::processorMs}}) {
        fmt::print("medians of the rounds, {}\n  {:>7} {:>9} {:>8} {:>10} {:>10} {:>10} {:>13} {:>13}\n", title,
                   "sprites", "floor", "tree", "LÖVE batch", "LÖVE draws", "own work", "own a sprite", "less places");
        for (const auto& [count, taken] : turns) {
            const auto medianOf = [&](auto value) {
                std::vector<double> values;
                // Rounds without an answer from LÖVE are left out; if none has one, the result is
                // empty and prints as a dash.
                for (const Turn& turn : taken)
                    if (const std::optional<double> each = value(turn)) values.push_back(*each);
                return values.empty() ? std::nullopt : std::optional(median(values));
            };
            const auto overFloor = [&](std::optional<Cost> Turn::*contender) {
                return medianOf([&](const Turn& turn) -> std::optional<double> {
                    const std::optional<Cost>& cost = turn.*contender;
                    // Each round is divided by its own floor before the median is taken. Floors of
                    // 1, 2 and 4 ms against 1.1, 2 and 4.4 ms give 1.1, 1.0 and 1.1, hence 1.1,
                    // however much the load differed between rounds.
                    return cost ? std::optional((*cost).*part / turn.floor.*part) : std::nullopt;
                });
            };
            const double tree =
                *medianOf([&](const Turn& turn) { return std::optional(turn.tree.*part / turn.floor.*part); });
            const std::optional<double> batch = overFloor(&Turn::loveBatch);
            const std::optional<double> draws = overFloor(&Turn::loveDraws);
            const double own = *medianOf([](const Turn& turn) { return std::optional(turn.ownMs); });
            const double placing = *medianOf([](const Turn& turn) { return std::optional(turn.placingMs); });
            const double floorMs = *medianOf([&](const Turn& turn) { return std::optional(turn.floor.*part); });
            // The tree must stay within the allowance over the floor and also beat the faster LÖVE
            // way: 1.04 fails against a batch at 1.03. A missing LÖVE figure counts as infinite,
            // which leaves just the first condition.
            const bool fine =
                tree <= mostOverFloor && tree < std::min(batch.value_or(INFINITY), draws.value_or(INFINITY));
            fmt::print("  {:>7} {:>6.2f} ms {:>8.3f} {:>10} {:>10} {:>7.3f} ms {:>10.3f} µs {:>10.3f} ms{}\n", count,
                       floorMs, tree, ratio(batch), ratio(draws), own, own * 1000 / count, own - placing,
                       fine ? "" : "  OVER BUDGET");
        }
    }
    // Asks for one more frame to learn whether LÖVE still answers; an earlier failure is
    // remembered, so it is reported here too.
    if (!love.frameCost("batch", 1, 1, 0)) fmt::print("LÖVE is not installed, or did not answer: no yardstick\n");
}

void drawFrames(benchmark::State& state, Runtime& runtime, const Action& change) {
    // This first drawing lies outside the timed loop, so the cost of a scene's first frame is not
    // counted, and a failure skips the benchmark.
    std::optional<int> drawCalls = runtime.drawOffScreen();
    if (!drawCalls) return state.SkipWithError("cannot draw");
    for ([[maybe_unused]] auto turn : state) {
        change();
        drawCalls = runtime.drawOffScreen();
    }
    // The count of the last frame, not a mean or a maximum over the run.
    state.counters["drawCalls"] = *drawCalls;
    if (drawCalls > mostDrawCalls) state.SetLabel("OVER BUDGET");
}

// Sizes run from 8 to 12 by the number's remainder, so neighbouring captions differ in both text
// and size.
TextNode caption(Group parent, int number) {
    return newTextNode(parent, fmt::format("勇者Lv{}", number),
                       {.size = 8.0 + number % 5, .outline = TextOutline{black}});
}

void imagesAndTexts(benchmark::State& state) {
    Stage run;
    // The index is the seed, so there are 200 separate pictures with sides from 48 to 64, and a
    // caption on every second one. Nothing changes between frames, so this times drawing a still
    // scene.
    for (int index = 0; index < 200; ++index) {
        newSprite(stage(), patternFile(48 + index % 17, index)).at(placeOf(index, 0)).withScale(0.5);
        if (index % 2 == 0) caption(stage(), index).at(placeOf(index, 0));
    }
    drawFrames(state, run.runtime, [] {});
}

void scrollingIcons(benchmark::State& state) {
    Stage run;
    newSprite(stage(), patternFile(1130, 0)).at(screen::center).withScale(0.5);
    // The clip sits on the outer group and the list moves inside it, so the window stays in place
    // while the icons scroll through.
    const Group window = newGroup(stage());
    window.setClip({20, 40, 545, 300});
    const Group list = newGroup(window);
    for (int index = 0; index < 1000; ++index) {
        // Ten columns, 52 apart both ways: icon 123 stands in column 3 and row 12, at (204, 624).
        const Group icon = newGroup(list).at(48 + 52 * (index % 10), 52 * (index / 10));
        // The 1000 icons share 50 pictures, and every seventh is drawn in grey, so a batch has to
        // cope with differing effects as well as textures.
        newSprite(icon, patternFile(96, index % 50))
            .withScale(0.5)
            .withEffect(index % 7 == 0 ? effect::grayscale() : Effect{});
        caption(icon, index).at(0, 18);
    }
    // 200 turns of 7 move the list by 1400, well short of its 100 rows of 52, so icons keep
    // filling the window to the end.
    drawFrames(state, run.runtime, [&] { list.moveBy(0, -7); });
}

// Wall time is reported because the rasterising may run on other threads, which the main thread's
// processor time would miss.
BENCHMARK(imagesAndTexts)->Iterations(200)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(scrollingIcons)->Iterations(200)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace torva

// The final 0 in setenv keeps a value the caller has already set. The variable has to be in place
// before the first Stage is made and before LÖVE is forked, since the child inherits it.
int main(int argc, char** argv) {
    // The same raster threads for both processes, and few enough that other work on the machine leaves them be.
    setenv("LP_NUM_THREADS", "5", 0);
    // Runs ahead of the benchmark library and outside its control, so the library's command-line
    // filters do not affect it.
    torva::movingSprites();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
