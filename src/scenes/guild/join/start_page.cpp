/*
 * Offers two pictures to press, one leading to the join page and one to the founding form, and
 * sets the back button to the scene's own way back.
 */
#include "scenes/guild/join/start_page.hpp"

#include "scenes/guild/join/create_page.hpp"
#include "scenes/guild/join/join_page.hpp"
#include "scenes/guild/widgets.hpp"
#include "toolkit/toast.hpp"

namespace torva::guild {

void guildStartView(GuildScene& scene, View view) {
    showBackButtonOnly([&scene] { scene.guildBack(); });
    const Group page = scene.beginPage(view);
    loadUIData(page, scene.bgGroup(), "scene_guild_start");
    addDriftingLights(scene.bgGroup());

    Push(setImage(page, "image/ui/guild_1.png").at(screen::centerX, screen::centerY - 55),
         [&scene] { guildJoinView(scene); });
    Push(setImage(page, "image/ui/guild_2.png").at(screen::centerX, screen::centerY + 55), [&scene] {
        // Read at the time of the press, not when the page is built. Only founding is stopped
        // here; the join page stays open to the player.
        if (scene.state().is_leave)
            makeNotice("脱退後24時間は設立できません");
        else
            guildCreateView(scene);
    });
}

} // namespace torva::guild
