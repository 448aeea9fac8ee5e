// What the display tree costs over bare GL, and how well a busy screen is batched.

#include "base/disk.hpp"
#include "bench/stopwatch.hpp"
#include "platform/display.hpp"
#include "platform/render/gl_texture.hpp"
#include "platform/render/program.hpp"
#include "platform/runtime.hpp"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

namespace torva {
namespace {

constexpr int spriteCount = 2000;
constexpr int spriteSide = 32;
constexpr double mostCostOverBareGl = 1.1;
constexpr int mostDrawCalls = 10;

struct Stage {
    disk::ScratchFolder folder;
    Runtime runtime{{.data = folder.path(), .virtualTime = 0}};
};

detail::Bitmap pattern(int side, int seed) {
    detail::Bitmap bitmap(side, side);
    for (std::size_t index = 0; index < bitmap.bytes.size(); ++index)
        bitmap.bytes[index] =
            static_cast<std::uint8_t>(index % 4 == 3 ? 200 : (index + static_cast<std::size_t>(seed)) % 200);
    return bitmap;
}

Texture patternFile(int side, int seed) {
    const std::string name = fmt::format("{}-{}.png", side, seed);
    files::write(name, Folder::Documents, detail::encodeImage(pattern(side, seed), detail::ImageFormat::Png).value());
    return loadTexture(name, Folder::Documents);
}

Point placeOf(int sprite, int frame) {
    return {std::fmod(sprite * 37.3 + frame, screen::width), std::fmod(sprite * 17.7 + frame * 0.5, screen::height)};
}

/// The same quads from one buffer in one call, with the plainest shader.
class BareLoop {
public:
    BareLoop() {
        glGenBuffers(2, buffers_);
        std::vector<GLushort> indices;
        for (int quad = 0; quad < spriteCount; ++quad)
            for (const int corner : {0, 1, 2, 0, 2, 3})
                indices.push_back(static_cast<GLushort>(4 * quad + corner));
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(GLushort), indices.data(), GL_STATIC_DRAW);
    }

    void draw(int frame) {
        vertices_.clear();
        for (int sprite = 0; sprite < spriteCount; ++sprite) {
            const Point center = placeOf(sprite, frame);
            for (const Point uv : {Point{0, 0}, {1, 0}, {1, 1}, {0, 1}}) {
                const Point corner = center + (uv - Point{0.5, 0.5}) * spriteSide;
                for (const double number : {corner.x, corner.y, uv.x, uv.y})
                    vertices_.push_back(static_cast<float>(number));
            }
        }
        glBindFramebuffer(GL_FRAMEBUFFER, target_.framebuffer());
        glClear(GL_COLOR_BUFFER_BIT);
        program_.use();
        program_.set("toClip", Transform{2 / screen::width, 0, 0, 2 / screen::height, -1, -1});
        glBindTexture(GL_TEXTURE_2D, picture_.name());
        glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
        glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices_) * sizeof(float), vertices_.data(), GL_STREAM_DRAW);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), reinterpret_cast<void*>(2 * sizeof(float)));
        glDisableVertexAttribArray(2);
        glVertexAttrib4f(2, 1, 1, 1, 1);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
        glDrawElements(GL_TRIANGLES, 6 * spriteCount, GL_UNSIGNED_SHORT, nullptr);
        glFinish();
    }

private:
    detail::GlTexture target_{1130, 640};
    detail::GlTexture picture_{pattern(spriteSide, 0)};
    detail::Program program_{{}};
    GLuint buffers_[2]{};
    std::vector<float> vertices_;
};

/// The two take turns frame by frame, so that a busy machine slows both alike.
void movingSprites(benchmark::State& state) {
    Stage run;
    std::vector<Sprite> sprites;
    const Texture texture = patternFile(spriteSide, 0);
    for (int sprite = 0; sprite < spriteCount; ++sprite)
        sprites.push_back(newSprite(stage(), texture));
    if (!run.runtime.drawOffScreen()) return state.SkipWithError("cannot draw");
    BareLoop bare;
    bare.draw(0);

    double treeMs = 0;
    double bareMs = 0;
    int frame = 0;
    for ([[maybe_unused]] auto turn : state) {
        treeMs += millisecondsOf([&] {
            for (int index = 0; const Sprite& sprite : sprites)
                sprite.setPosition(placeOf(index++, frame));
            run.runtime.step();
            run.runtime.drawOffScreen();
        });
        bareMs += millisecondsOf([&] { bare.draw(frame); });
        ++frame;
    }
    state.counters = {{"treeMs", treeMs / frame}, {"bareMs", bareMs / frame}, {"ratio", treeMs / bareMs}};
    if (treeMs > mostCostOverBareGl * bareMs) state.SetLabel("OVER BUDGET");
}

void drawFrames(benchmark::State& state, Runtime& runtime, const Action& change) {
    std::optional<int> drawCalls = runtime.drawOffScreen();
    if (!drawCalls) return state.SkipWithError("cannot draw");
    for ([[maybe_unused]] auto turn : state) {
        change();
        drawCalls = runtime.drawOffScreen();
    }
    state.counters["drawCalls"] = *drawCalls;
    if (drawCalls > mostDrawCalls) state.SetLabel("OVER BUDGET");
}

TextNode caption(Group parent, int number) {
    return newTextNode(parent, fmt::format("勇者Lv{}", number),
                       {.size = 8.0 + number % 5, .outline = TextOutline{black}});
}

void imagesAndTexts(benchmark::State& state) {
    Stage run;
    for (int index = 0; index < 200; ++index) {
        newSprite(stage(), patternFile(48 + index % 17, index)).at(placeOf(index, 0)).withScale(0.5);
        if (index % 2 == 0) caption(stage(), index).at(placeOf(index, 0));
    }
    drawFrames(state, run.runtime, [] {});
}

void scrollingIcons(benchmark::State& state) {
    Stage run;
    newSprite(stage(), patternFile(1130, 0)).at(screen::center).withScale(0.5);
    const Group window = newGroup(stage());
    window.setClip({20, 40, 545, 300});
    const Group list = newGroup(window);
    for (int index = 0; index < 1000; ++index) {
        const Group icon = newGroup(list).at(48 + 52 * (index % 10), 52 * (index / 10));
        newSprite(icon, patternFile(96, index % 50))
            .withScale(0.5)
            .withEffect(index % 7 == 0 ? effect::grayscale() : Effect{});
        caption(icon, index).at(0, 18);
    }
    drawFrames(state, run.runtime, [&] { list.moveBy(0, -7); });
}

BENCHMARK(movingSprites)->Iterations(200)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(imagesAndTexts)->Iterations(200)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(scrollingIcons)->Iterations(200)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace torva
