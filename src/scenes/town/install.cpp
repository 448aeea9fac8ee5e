/*
 * Registers the town's scenes with the scene manager, tying each scene class to the view name by
 * which other code opens it.
 */
#include "scenes/town/install.hpp"

#include "core/scene_manager.hpp"
#include "scenes/town/craft/craft_scene.hpp"
#include "scenes/town/delivery_scene.hpp"
#include "scenes/town/dispatch_scene.hpp"
#include "scenes/town/farm/farm_scene.hpp"
#include "scenes/town/hub/town_scene.hpp"

namespace torva::town {

void install() {
    gm().add<TownScene>("mode_town");
    gm().add<CraftScene>("mode_craft");
    gm().add<FarmScene>("mode_farm");
    gm().add<DispatchScene>("mode_dispatch");
    gm().add<DeliveryScene>("mode_delivery");
}

} // namespace torva::town
