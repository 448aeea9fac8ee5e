/*
 * Plays the slash transition on top of the camera layer. Two masked captures of the old scene
 * drift and fly apart while a wedge of light and a spark-shedding blade cross the screen. After a
 * fixed delay the scene is switched, the camera zooms in on the new one and the flash fades out,
 * which ends the transition.
 */
#include "scenes/system/slash_transition.hpp"

#include "core/layers.hpp"
#include "platform/tween.hpp"
#include "toolkit/image.hpp"

namespace torva::system_views {
namespace {

constexpr double maskPixels = 128;
// Not before the old scene's pieces are done: the halves need 400 + 100 ms and the wedge fades
// from 400 to 800 ms.
constexpr double switchAtMs = 800;
/// The blade sheds a burst every 5 ms, which is three to a frame.
constexpr int burstsPerFrame = 3;
// Drawn once a frame and multiplied by the bursts, so a frame sheds at most 3 × 19 = 57 sparks.
constexpr int mostSparksPerBurst = 19;

/// `side` is -1 for the upper left half and 1 for the lower right one.
void addHalf(Group pieces, double side) {
    const Sprite half = captureNode(pieces, layers().camera).at(screen::center).withEffect(effect::sepia(0));
    // Stretches the mask over the capture: a width of 480 gives a factor of 480 / 128 = 3.75. The
    // sign flips both axes for the lower right half, so the two halves use the same mask image
    // turned about.
    half.setMask({.path = "image/mask/mask_slash.png",
                  .xScale = -side * half.width() / maskPixels,
                  .yScale = -side * half.height() / maskPixels});
    const auto flyOff = [=] {
        tween::by(half, {.time = 100, .x = side * screen::centerX, .y = side * screen::centerY, .onComplete = [half] {
                             half.remove();
                         }});
    };
    tween::by(
        half,
        {.time = 400, .y = side * 20, .rotation = side * chance().between(-5, 2), .effect = 1, .onComplete = flyOff});
}

void addCut(Group pieces) {
    // A thin triangle, 20 units wide at the top right corner and running to a point at the bottom
    // left, along the blade's path.
    const Shape wedge = newPolygon(pieces, {{screen::width - 20, 0}, {screen::width, 0}, {0, screen::height}});
    tween::to(wedge.at(screen::center).withAlpha(0), {.time = 40, .alpha = 1});
    after(wedge, 400, [wedge] { tween::fadeOutAndRemove(wedge, 400); });
}

void addSpark(Group pieces, Point origin) {
    const Image spark =
        setImage(pieces, "image/particle/texture.png").at(origin).blended(Blend::Add).filled({1, 1, 0.8});
    const double direction = radians(chance().between(0, 359));
    const Point end = origin + Point{std::cos(direction), std::sin(direction)} * chance().between(0, 320);
    // Lasts from 100 ms to 100 + 5 × 99 = 595 ms, so the sparks of one burst go out one after
    // another.
    tween::to(spark, {.time = 100.0 + 5 * chance().between(0, 99),
                      .x = end.x,
                      .y = end.y,
                      .rotation = chance().between(-360, 360),
                      .alpha = 0,
                      .fill = Color{1, 0.4, 0},
                      .onComplete = [spark] { spark.remove(); }});
}

void addBlade(Group pieces) {
    const Group blade = newGroup(pieces).at(screen::centerX, 0);
    tween::to(blade, {.time = 140, .x = 0, .y = screen::height, .easing = Easing::OutCirc, .onComplete = [blade] {
                          blade.remove();
                      }});
    // Tied to the blade, so the shedding ends when the blade is removed. The sparks belong to
    // `pieces` and outlive it.
    onFrame(blade, [=] {
        for (int left = burstsPerFrame * chance().between(1, mostSparksPerBurst); left > 0; --left)
            addSpark(pieces, blade.position());
    });
}

void zoomIn(Group pieces) {
    constexpr Point start{-screen::width / 0.75, -screen::height / 0.75 - 400};
    // `away` runs from 1 to 0: at 1 the camera is at `start` with scale 4, at 0.5 halfway with
    // scale 2.5, and at 0 at the origin with scale 1.
    const auto place = [=](double away) { layers().camera.at(start * away).setScale(1 + 3 * away); };
    // Applied at once, so that the new scene is not seen at its resting place before the tween's
    // first step.
    place(1);
    tween::value(pieces, 1, 0, {.time = 500, .easing = Easing::InQuad}, place);
}

} // namespace

void startSlash(Group pieces, const Transition& transition) {
    // Made first, so that the halves, the wedge and the blade are drawn over it.
    const Shape flash = newRect(pieces, screen::width, screen::height).at(screen::center);
    addHalf(pieces, -1);
    addHalf(pieces, 1);
    addCut(pieces);
    addBlade(pieces);
    // The lambda holds its own copy of the transition, since it runs long after this call has
    // returned. The switch precedes the zoom, and `finish` follows the flash's fade, 1800 ms after
    // the start.
    after(pieces, switchAtMs, [=] {
        transition.switchScene();
        zoomIn(pieces);
        tween::fadeOutAndRemove(flash, 1000, transition.finish);
    });
}

} // namespace torva::system_views
