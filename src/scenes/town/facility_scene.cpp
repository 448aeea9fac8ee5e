/*
 * Builds the layers that the town's scenes draw on, cleans up when they end, and remembers where
 * their back button leads.
 */
#include "scenes/town/facility_scene.hpp"

#include "core/scene_manager.hpp"
#include "platform/device.hpp"
#include "platform/keyboard.hpp"
#include "toolkit/particle.hpp"

namespace torva::town {

void FacilityScene::init(const Record&) {
    stage_ = newGroup(root());
    // Twice the screen in both directions, so black reaches half a screen beyond each edge.
    newRect(stage_, 2 * screen::width, 2 * screen::height).at(screen::center).filled(black);
    background_ = newGroup(stage_);
    main_ = newGroup(stage_);
}

void FacilityScene::touch(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) keyboard::release();
}

void FacilityScene::final() {
    keyboard::release();
    device::setIdleTimer(true);
}

void FacilityScene::addDriftingLights() const {
    newParticle(background_, "image/effect/W_home_bg/home_bg.json", "image/effect/W_home_bg/home_bg.png")
        .at(screen::center);
}

void WayBack::read(const Record& post) {
    // An unknown scene name leaves the fallback in place, and `backPost` is then ignored too.
    if (!gm().knows(post["backScene"].text())) return;
    scene_ = post["backScene"].text();
    if (!post["backPost"].empty()) post_ = post["backPost"];
}

void WayBack::follow() const {
    gm().setViewWhenFree(scene_, post_);
}

} // namespace torva::town
