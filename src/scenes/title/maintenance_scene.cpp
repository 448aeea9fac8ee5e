/*
 * Shows the maintenance page with its music, a fixed heading, the configured message and a button
 * to the logo scene. init builds the page, and play stops a loading indicator that is still
 * running, which would otherwise stay over it.
 */
#include "scenes/title/maintenance_scene.hpp"

#include "core/game_state.hpp"
#include "core/loading_indicator.hpp"
#include "core/music_player.hpp"
#include "core/scene_manager.hpp"
#include "core/settings.hpp"
#include "platform/keyboard.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "toolkit/button.hpp"

namespace torva::title {

void MaintenanceScene::init(const Record&) {
    bgm().loadPlay("sound/document/bgm/bgm_scenario_normal.mp3");
    makeGlobalMenu(MenuMode::Del);

    const Group page = newGroup(root()).at(screen::center);
    setImage(page, "image/ui/title/bg.png");
    newText(page, "メンテナンス中です", {.size = 20, .outline = fontColor}).anchored(anchor::top).at(0, -150);
    // An empty message adds no text, leaving the heading alone above the button; a long one is
    // fitted to a height of 190.
    if (const std::string message = APPMASTERS()["mainteMessage"].text(); !message.empty())
        newText(page, message, {.size = 16, .color = white, .width = 280})
            .anchored(anchor::top)
            .at(0, -90)
            .fitHeight(190);
    makeGeneralButton(page, "image/ui/button/generic_m2.png", "タイトル").at(0, 125).onPress([] {
        gm().setView("mode_logo");
    });
}

void MaintenanceScene::play() {
    if (loading::running()) loading::stopFunc();
}

void MaintenanceScene::touch(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) keyboard::release();
}

} // namespace torva::title
