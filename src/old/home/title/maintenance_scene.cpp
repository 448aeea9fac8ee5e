/*
 * Builds a page with one way out, the button to "mode_logo". `init` first clears away what the
 * scene before it left, the menu, both bars and the loading indicator, and then draws the cover, a
 * fixed headline and the server's message if there is one. `play` checks the indicator once more,
 * and touches go to `releaseOnTouch`.
 */
#include "old/home/title/maintenance_scene.hpp"

#include "core/game_state.hpp"
#include "core/loading_indicator.hpp"
#include "core/music_player.hpp"
#include "core/scene_manager.hpp"
#include "core/settings.hpp"
#include "old/common/frame/bottom_menu.hpp"
#include "old/common/frame/head_bar.hpp"
#include "old/common/frame/scene_exit.hpp"
#include "old/home/parts/cover_screen.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "toolkit/button.hpp"

namespace torva::old::home {

void MaintenanceScene::init(const Record&) {
    bgm().loadPlay("sound/document/bgm/title.wav");
    makeGlobalMenu(MenuMode::Del);
    // A scene's gate leads here with its bars up: they would stand over the way back.
    removeHeadBar();
    removeBottomMenu();
    loading::stopFunc();

    const Group page = newGroup(root()).at(screen::middle());
    coverScreen(setImage(page, "image/ui/title/bg.png"));
    newText(page, "メンテナンス中です", {.size = 20, .color = white, .outline = fontColor}).at(0, -150);
    // Hung by its top edge, a message that wraps at 280 grows downward from -90, away from the
    // headline at -150 and towards the button at 220.
    if (const std::string message = APPMASTERS()["mainteMessage"].text(); !message.empty())
        newText(page, message, {.size = 16, .color = white, .width = 280, .align = Align::Center})
            .anchored(anchor::top)
            .at(0, -90);
    makeGeneralButton(page, "image/ui/button/generic_m2.png", "タイトル", {.size = 12, .color = white})
        .at(0, 220)
        .onPress([] { gm().setView("mode_logo"); });
}

/// Whatever else asked for the indicator, nothing waits here.
void MaintenanceScene::play() {
    if (loading::running()) loading::stopFunc();
}

void MaintenanceScene::touch(const TouchEvent& event) {
    releaseOnTouch(event);
}

} // namespace torva::old::home
