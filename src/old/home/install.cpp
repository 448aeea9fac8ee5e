/*
 * Ties the earlier title, base and home scenes to the names they are opened by.
 */
#include "old/home/install.hpp"

#include "core/scene_manager.hpp"
#include "old/home/base/base_scene.hpp"
#include "old/home/exhibits/home_exhibits.hpp"
#include "old/home/hub/home_scene.hpp"
#include "old/home/title/maintenance_scene.hpp"
#include "old/home/title/prologue_scene.hpp"
#include "old/home/title/splash_scenes.hpp"
#include "old/home/title/title_scene.hpp"

namespace torva::old::home {

// The link is a plain string, so a name changed here must change wherever it is asked for; the
// compiler will not notice a mismatch.
void install() {
    gm().add<LogoScene>("old.mode_logo");
    gm().add<NoticeScene>("old.mode_title_message");
    gm().add<TitleScene>("old.mode_title");
    gm().add<MaintenanceScene>("old.mode_maintenance");
    gm().add<BaseScene>("old.mode_base");
    installHomeExhibits();
    gm().add<HomeScene>("old.mode_home");
    gm().add<PrologueScene>("old.mode_prologue");
}

} // namespace torva::old::home
