/*
 * Registers the battle and arena scenes under the mode names by which they are requested.
 */
#include "scenes/battle/install.hpp"

#include "core/scene_manager.hpp"
#include "scenes/battle/arena/lobby_scene.hpp"
#include "scenes/battle/battle_scene.hpp"

namespace torva::battle {

void install() {
    gm().add<BattleScene>("mode_battle");
    gm().add<ArenaScene>("mode_arena");
}

} // namespace torva::battle
