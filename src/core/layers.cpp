/*
 * Builds the run's display layers on the stage and hands out the same set to every caller. Two of
 * them, the loading layer and the effect blocker, are also given a screen-wide shape that answers
 * touches and taps.
 */
#include "core/layers.hpp"

#include "platform/display.hpp"
#include "platform/runtime.hpp"

namespace torva {
namespace {

void addCatcher(Group layer, Size size, double alpha) {
    const Shape catcher = newRect(layer, size.width, size.height)
                              .at(screen::bothShapesCenter)
                              .filled(black.withAlpha(0.05))
                              .withAlpha(alpha);
    catcher.onTouch([](const TouchEvent&) { return true; });
    catcher.onTap([](const TapEvent&) { return true; });
    // The whole layer starts at opacity 0, whatever the alpha of its catcher.
    layer.setAlpha(0);
}

struct LayerStack : Layers {
    LayerStack() {
        // The order of this list is the stacking order, lowest first; moving an entry changes what
        // covers what.
        for (Group* layer : {&back_ui, &camera, &fade, &front_ui, &status_view, &button_ui, &front_adv,
                             &front_downloader, &front_message, &scene_move_effect, &front_blur, &now_front, &web_view,
                             &touch_effect, &nowLoadingGroup, &effectBlocker})
            *layer = newGroup(stage());
        // Each covers the screen in either shape.
        addCatcher(nowLoadingGroup, {2 * screen::bothShapes.width, 2 * screen::bothShapes.height}, 0.05);
        addCatcher(effectBlocker, {screen::bothShapes.width + 50, screen::bothShapes.height + 50}, 1);
    }
};

} // namespace

const Layers& layers() {
    return perRun<LayerStack>();
}

} // namespace torva
