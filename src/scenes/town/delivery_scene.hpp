#pragma once

#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/town/facility_scene.hpp"

namespace torva::town {

/// Holds the place of a delivery screen that a server link may name. All it offers is the way home.
class DeliveryScene : public FacilityScene {
    void initView() override { makeGlobalMenu("delivery", {.topHide = true, .sideHide = true}); }
};

} // namespace torva::town
