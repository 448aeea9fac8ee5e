/*
 * Puts the partners' dispatch in front of a dimmed town picture, with a back button that leads to
 * `mode_town`.
 */
#pragma once

#include "core/scene_manager.hpp"
#include "scenes/common/dispatch/partner_dispatch_scene.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "toolkit/layout.hpp"

namespace torva::town {

/// The partners' dispatch in the town's frame.
class DispatchScene : public PartnerDispatchScene {
    void drawListFrame(Group background, Group front) override {
        loadUIData(newGroup(background), newGroup(background), "scene_town").rootGroup().toFront();
        // Added after the town picture was brought to the front, so the sheet lies over it and
        // darkens it.
        newRect(background, screen::width, screen::height).at(screen::center).filled(black.withAlpha(0.6));
        setImage(front, "image/ui/Dispatch_chara.png");
        makeGlobalMenu("craft", {.topHide = true, .sideHide = true, .backFunc = [] { gm().setView("mode_town"); }});
    }
};

} // namespace torva::town
