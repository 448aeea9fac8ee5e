/*
 * Registers the title feature's five scenes with the scene manager under their mode names, which
 * has to happen before a view change asks for one.
 */
#include "scenes/title/install.hpp"

#include "core/scene_manager.hpp"
#include "scenes/title/maintenance_scene.hpp"
#include "scenes/title/prologue_scene.hpp"
#include "scenes/title/splash_scenes.hpp"
#include "scenes/title/title_scene.hpp"

namespace torva::title {

void install() {
    gm().add<LogoScene>("mode_logo");
    gm().add<NoticeScene>("mode_title_message");
    gm().add<TitleScene>("mode_title");
    gm().add<MaintenanceScene>("mode_maintenance");
    gm().add<PrologueScene>("mode_prologue");
}

} // namespace torva::title
