/*
 * Shows a picture for a number of frames and then opens the next scene, or does so at once when a
 * touch ends. The shared base class does the counting and leaving, and the logo and the notice
 * just draw themselves in init. The logo also silences the music and clears the global menus.
 */
#include "scenes/title/splash_scenes.hpp"

#include "core/music_player.hpp"
#include "core/scene_manager.hpp"
#include "core/settings.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "toolkit/image.hpp"

namespace torva::title {
namespace {

constexpr int simulatorFrames = 6;
constexpr int alreadyLeaving = 9999;

} // namespace

SplashScene::SplashScene(int frames, std::string_view next)
    : wait_(isSimulator() ? simulatorFrames : frames), next_(next) {}

void SplashScene::play() {
    // Tested before the count goes down, so a wait of 48 leaves on the 50th call.
    if (wait_ < 0) leave();
    --wait_;
}

void SplashScene::touch(const TouchEvent& event) {
    if (event.phase == TouchPhase::Ended) leave();
}

void SplashScene::leave() {
    // The high count keeps play from asking again while the change is under way. If setView
    // declines, the count stays below zero and the next frame tries again.
    if (gm().setView(next_)) wait_ = alreadyLeaving;
}

void LogoScene::init(const Record&) {
    bgm().stop(1);
    bgm().free();
    makeGlobalMenu(MenuMode::Del);
    makeGlobalMenu(MenuMode::PileDel);

    const Group picture = newGroup(root()).at(screen::center);
    newRect(picture, screen::width + 200, screen::height + 200);
    newSprite(picture, loadTexture("extension/logo/logo_vertical.png", Folder::Resources)).withScale(artScale);
}

void NoticeScene::init(const Record&) {
    const Group picture = newGroup(root()).at(screen::center);
    newRect(picture, 2 * screen::width, 2 * screen::height).filled(grey(0.1));
    for (const double side : {1.0, -1.0})
        newRect(picture, screen::width, 2 * screen::height)
            .anchored(side > 0 ? anchor::left : anchor::right)
            .filled(black.withAlpha(0.7))
            .withEffect(effect::linearWipe(0.7, {-side, 0}, 0.25));
    setImage(picture, "image/ui/title/title_Note.png");
}

} // namespace torva::title
