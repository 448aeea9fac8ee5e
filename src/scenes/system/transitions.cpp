/*
 * Chooses a scene transition by name and runs it on a group of its own in the effect layer. Each
 * effect hides or moves the old scene, calls `switchScene` at its turning point, and then uncovers
 * the new one or leaves it in place. Slides move the camera itself, the mosaic and the dissolve
 * work on a capture of it, and the wipe and the iris close a black cover. Those that go through
 * `blocking` hold back input until they call `finish`.
 */
#include "scenes/system/transitions.hpp"

#include "core/layers.hpp"
#include "platform/tween.hpp"
#include "scenes/system/slash_transition.hpp"
#include "toolkit/image.hpp"
#include "toolkit/press.hpp"

namespace torva::system_views {
namespace {

// Both points are camera offsets. For "left" the old scene moves to x = 100 and the new one comes
// in from -100; for "downup" both use the same side.
struct Slide {
    std::string_view name;
    Point exit;
    Point entrance;
};

constexpr std::array slides{
    Slide{"left", {100, 0}, {-100, 0}}, Slide{"right", {-100, 0}, {100, 0}}, Slide{"up", {0, 100}, {0, -100}},
    Slide{"down", {0, -100}, {0, 100}}, Slide{"downup", {0, 100}, {0, 100}},
};

/// The transition with all input blocked until it finishes.
Transition blocking(Transition transition) {
    layers().effectBlocker.setAlpha(1);
    // The wrapper captures the earlier `finish` before it replaces it. Input is released first and
    // the caller's action runs after. An effect given this transition must call `finish`, or the
    // blocker stays up.
    transition.finish = [finish = transition.finish] {
        layers().effectBlocker.setAlpha(0);
        finish();
    };
    return transition;
}

/// A scene may cancel every tween as it ends or starts, and the effect must still reach its end.
Group newPieces() {
    const Group pieces = newGroup(layers().scene_move_effect);
    tween::protect(pieces);
    return pieces;
}

void moveCamera(Group pieces, Point to, double toAlpha, Action done) {
    const Group camera = layers().camera;
    // The tween belongs to the protected `pieces` and not to the camera, so a scene that cancels
    // the camera's tweens does not stop the move. It starts from the camera's present place: from
    // 0 to 100, a share of 0.25 gives 25.
    tween::value(pieces, 0, 1, {.time = 300, .easing = Easing::OutExpo, .onComplete = std::move(done)},
                 [=, from = camera.position(), fromAlpha = camera.alpha()](double share) {
                     camera.at(from + (to - from) * share).setAlpha(std::lerp(fromAlpha, toAlpha, share));
                 });
}

void slide(const Transition& transition) {
    const auto found =
        std::find_if(slides.begin(), slides.end(), [&](const Slide& s) { return s.name == transition.name; });
    // An unknown name gets zero offsets, which leaves a plain fade out and in.
    const Slide way = found == slides.end() ? Slide{} : *found;
    const Group pieces = newPieces();
    // The camera has reached alpha 0 when it jumps to the entrance and the scene is switched, so
    // neither is seen. The second move returns it to the origin at full alpha; the two take 600 ms
    // together.
    moveCamera(pieces, way.exit, 0, [=] {
        layers().camera.setPosition(way.entrance);
        transition.switchScene();
        moveCamera(pieces, {}, 1, transition.finish);
    });
}

Sprite captureCamera(Group pieces) {
    const Sprite capture = captureNode(pieces, layers().camera).at(screen::middle());
    touchOff(capture);
    return capture;
}

void mosaic(const Transition& transition) {
    const Sprite capture = captureCamera(newPieces()).withEffect(effect::pixelate(4));
    // Three tweens run side by side on the capture, and the shortest decides the switch at 800 ms.
    // The others go on during the fade of 500 ms that follows, so the pixelation is cut off before
    // its 2000 ms are over.
    tween::to(capture, {.time = 2000, .effect = 40, .easing = Easing::OutQuint});
    tween::to(capture, {.time = 1200, .scale = 1.25, .rotation = -2, .easing = Easing::OutQuint});
    tween::to(capture, {.time = 800, .alpha = 0.7, .easing = Easing::OutQuint, .onComplete = [=] {
                            // Back at full alpha, the capture covers the camera at the moment of
                            // the switch and then fades to show the new scene.
                            tween::fadeOutAndRemove(capture.withAlpha(1), 500);
                            transition.switchScene();
                        }});
}

void dissolve(const Transition& transition) {
    const Group pieces = newPieces();
    // Made before the capture and so beneath it: the old scene dissolves into black, not into its
    // live self. Its size, 1.5 times that of both shapes together, covers the screen whichever way
    // it is turned.
    touchOff(newRect(pieces, 1.5 * screen::bothShapes.width, 1.5 * screen::bothShapes.height)
                 .at(screen::bothShapesCenter)
                 .filled(black));
    tween::to(captureCamera(pieces).withEffect(effect::dissolve(1)),
              {.time = 1200, .effect = 0, .easing = Easing::OutQuint, .onComplete = [=] {
                   // The black and the capture go in the same step as the switch, so the new scene
                   // appears at once, without a fade.
                   pieces.remove();
                   transition.switchScene();
               }});
}

/// Lays the cover over the screen in its shape of the moment, which a switch between the generations turns.
Shape fitToScreen(Shape cover) {
    const Size shape = screen::size();
    cover.resize(shape.width, shape.height);
    cover.setPosition(screen::middle());
    return cover;
}

/// Closes a black cover by running its effect from 1 to 0, switches, and opens the cover again, mirrored.
void closeAndOpen(const Transition& transition, const Effect& opening, Easing easing, double pauseMs) {
    // The size of 1 by 1 is a placeholder that `fitToScreen` replaces at once, and again after the
    // switch.
    const Shape cover = fitToScreen(newRect(newPieces(), 1, 1).filled(black).withEffect(opening));
    const auto reopen = [=] {
        transition.switchScene();
        fitToScreen(cover);
        tween::to(cover.scaledBy(-1, 1), {.time = 750, .effect = 1, .easing = easing, .onComplete = [=] {
                                              cover.remove();
                                              transition.finish();
                                          }});
    };
    // Closing and opening take 750 ms each with the pause between them: 1510 ms for the radial
    // wipe with its pause of 10, and 1500 ms for the iris.
    tween::to(cover,
              {.time = 750, .effect = 0, .easing = easing, .onComplete = [=] { after(cover, pauseMs, reopen); }});
}

} // namespace

// Names must match exactly. Any name not tested here, the slide names included, ends in `slide`,
// so every request gets some transition.
void startTransition(const Transition& transition) {
    const std::string& name = transition.name;
    if (name == "mosaic")
        mosaic(transition);
    else if (name == "sfc")
        dissolve(transition);
    else if (name == "radialWipe")
        closeAndOpen(blocking(transition), effect::radialWipe(1, 0.25, 0.01), Easing::Linear, 10);
    else if (name == "iris")
        closeAndOpen(blocking(transition), effect::iris(1, screen::size().width / screen::size().height),
                     Easing::InQuad, 0);
    else if (name == "slash")
        startSlash(newPieces(), blocking(transition));
    else
        slide(blocking(transition));
}

} // namespace torva::system_views
