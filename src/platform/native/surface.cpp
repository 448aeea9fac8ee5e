/*
 * Draws views in a layer at the front of the stage while they stay tied to places elsewhere in the
 * node tree. `frontLayer` makes the layer on demand, and `follow` copies position, scale and
 * opacity from a place to its surface on every frame.
 */
#include "platform/native/surface.hpp"

#include "platform/clock.hpp"
#include "platform/display.hpp"
#include "platform/runtime.hpp"
#include "platform/tween.hpp"

namespace torva::native {
namespace {

/// It is on the stage only while it holds something.
struct Layer {
    Group root;
    Group views;
    Group modals;
};

const Layer& frontLayer() {
    Layer& layer = perRun<Layer>();
    if (!layer.root.alive()) {
        layer.root = newGroup(stage());
        layer.views = newGroup(layer.root);
        layer.modals = newGroup(layer.root);
        tween::protect(layer.root);
        onFrame(layer.root, [layer] {
            if (layer.views.childCount() + layer.modals.childCount() == 0) layer.root.remove();
            layer.root.toFront();
        });
    }
    layer.root.toFront();
    return layer;
}

// Multiplies alpha up through the parents: 0.5 within 0.8 gives 0.4, and one hidden ancestor gives
// 0.
double opacityOnScreen(Node node) {
    double opacity = 1;
    for (; node.alive(); node = node.parent())
        opacity *= node.visible() ? node.alpha() : 0;
    return opacity;
}

void follow(Group surface, Group place) {
    // The length on screen of a step of 1 along an axis is that axis's scale. Rotation isn't
    // copied.
    const Point origin = place.localToContent();
    surface.at(origin)
        .withScale(distance(origin, place.localToContent({1, 0})), distance(origin, place.localToContent({0, 1})))
        .withAlpha(opacityOnScreen(place));
}

} // namespace

Group newSurface(Group place, Size size) {
    if (!place.alive()) return {};
    newRect(place, size.width, size.height).filled(transparent);
    // Unseen until the next frame, by when the caller has put the place where it belongs.
    const Group surface = newGroup(frontLayer().views).withAlpha(0);
    onFrame(surface, [surface, place] { follow(surface, place); });
    // The surface is no child of the place, so it wouldn't go with it by itself.
    place.onRemove([surface] { surface.remove(); });
    return surface;
}

Group newModalSurface() {
    return newGroup(frontLayer().modals).at(screen::middle());
}

bool isFrontmostModal(Group surface) {
    // Reads the layer without `frontLayer`, so that asking doesn't create one.
    const auto modals = perRun<Layer>().modals.children();
    return !modals.empty() && modals.back() == surface;
}

void makeSolid(Node node) {
    node.onTouch([](const TouchEvent&) { return true; });
    node.onTap([](const TapEvent&) { return true; });
}

} // namespace torva::native
