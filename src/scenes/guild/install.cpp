/*
 * Makes the guild scene known under "mode_guild" and lets other code open the profile window
 * through an upcall.
 */
#include "scenes/guild/install.hpp"

#include "core/scene_manager.hpp"
#include "scenes/common/global_menu/menu_windows.hpp"
#include "scenes/guild/guild_scene.hpp"
#include "scenes/guild/profile/profile_window.hpp"

namespace torva::guild {

void install() {
    gm().add<GuildScene>("mode_guild");
    upcalls<ProfileWindows>().showUserInfo = showUserInfo;
}

} // namespace torva::guild
