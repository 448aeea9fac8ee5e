#include "old/commerce/install.hpp"

#include "core/scene_manager.hpp"
#include "old/commerce/dispatch/dispatch_scene.hpp"

namespace torva::old::commerce {

void install() {
    gm().add<DispatchScene>("old.mode_dispatch");
}

} // namespace torva::old::commerce
