#include "old/commerce/install.hpp"

#include "core/scene_manager.hpp"
#include "old/commerce/gacha_scene.hpp"

namespace torva::old::commerce {

void install() {
    gm().add<GachaScene>("old.mode_gacha");
}

} // namespace torva::old::commerce
