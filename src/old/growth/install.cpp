#include "old/growth/install.hpp"

#include "core/scene_manager.hpp"
#include "old/growth/card_scene.hpp"
#include "old/growth/warehouse_scene.hpp"

namespace torva::old::growth {

void install() {
    gm().add<WarehouseScene>("old.mode_bag");
    gm().add<CardScene>("old.mode_card");
}

} // namespace torva::old::growth
