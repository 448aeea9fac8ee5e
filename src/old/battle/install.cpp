#include "old/battle/install.hpp"

#include "old/battle/battle_scene.hpp"

#include "core/scene_manager.hpp"

namespace torva::old::battle {

void install() {
    gm().add<BattleScene>("old.mode_battle");
}

} // namespace torva::old::battle
