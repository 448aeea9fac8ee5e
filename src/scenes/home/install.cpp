/*
 * Registers the home scene as mode_home and lets the head bar's remove upcall delete the global
 * menu.
 */
#include "scenes/home/install.hpp"

#include "core/scene_manager.hpp"
#include "core/system_upcalls.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/home/home_scene.hpp"

namespace torva::home {

void install() {
    gm().add<HomeScene>("mode_home");
    upcalls<HeadBarUpcalls>().remove = [] { makeGlobalMenu(MenuMode::Del); };
}

} // namespace torva::home
