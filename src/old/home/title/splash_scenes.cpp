/*
 * Draws the two pictures that lead to the earlier title: the logo, then the notice with a
 * navigator beside it. Both scenes only build their content in `init`; the base class gets a
 * number and the following scene's name from their constructors. `LogoScene` also silences the
 * music and takes down the menu and bars, so `NoticeScene` can start on a bare screen.
 */
#include "old/home/title/splash_scenes.hpp"

#include "core/music_player.hpp"
#include "core/text_table.hpp"
#include "old/common/frame/bottom_menu.hpp"
#include "old/common/frame/head_bar.hpp"
#include "platform/runtime.hpp"
#include "platform/tween.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "toolkit/image.hpp"
#include "toolkit/text.hpp"
#include "toolkit/window.hpp"

namespace torva::old::home {
namespace {

constexpr Color noticeInk = rgb(230, 245, 255);
constexpr Color noticeOutline = rgb(28, 163, 213);
/// Zero stands for the empty lines between the paragraphs.
constexpr int noticeLines[] = {30001, 30002, 0, 30003, 30004, 30005, 0, 30006, 30007};

void addNoticeWindow(Group page) {
    constexpr double width = 260;
    constexpr double height = 180;
    const Size shown = screen::size();
    // The holder is placed by its centre, so half the height is taken off as well: the window's
    // lower edge stands 120 above the foot of the screen.
    const Group holder = newGroup(page).at(shown.width / 2, shown.height - 120 - height / 2);
    newRect(holder, width - 8, height - 8).filled(black).withAlpha(0.8);
    makeGeneralWindow(holder, {.width = width, .height = height});
    // These are the starting values of the two tweens below, which run side by side: the window is
    // at full height after 120 ms and goes on brightening until 250 ms.
    holder.setYScale(0.2);
    holder.withAlpha(0.1);
    tween::to(holder, {.time = 120, .yScale = 1, .easing = Easing::InQuart});
    tween::to(holder, {.time = 250, .alpha = 1});

    setImage(holder, "image/ui/common/reward_sign_blue.png").scaledBy(0.9).anchored(anchor::top).at(0, 10 - height / 2);
    double y = -45.5;
    // Nine entries at a step of 15 run from -45.5 to 74.5, inside the window's half height of 90.
    // The step is taken for a zero too, which is what leaves the gap; a further entry would stand
    // at 89.5, on the edge.
    for (const int line : noticeLines) {
        if (line != 0)
            newText(holder, getTextData(line), {.size = 10.5, .color = noticeInk, .outline = noticeOutline}).at(0, y);
        y += 15;
    }
}

} // namespace

// The bounds belong to the lower range: 400 still gives the first picture, 700 still the second.
std::string_view noticeNavigator(int draw) {
    if (draw <= 400) return "image/ui/title/role/R023_Navi.png";
    return draw <= 700 ? "image/ui/title/role/R056_Navi.png" : "image/ui/title/role/R061_Navi.png";
}

void LogoScene::init(const Record&) {
    bgm().stop(1);
    bgm().free();
    makeGlobalMenu(MenuMode::Del);
    // The road starts afresh, also from a screen that left its head bar and bottom menu up: a resume after a long
    // time away, a maintenance, a lost session. The logo and the notice after it show neither.
    removeHeadBar();
    removeBottomMenu();

    const Size shown = screen::size();
    const Group picture = newGroup(root()).at(screen::middle());
    // Reaches 100 past the screen on each side.
    newRect(picture, shown.width + 200, shown.height + 200);
    const bool upright = shown.width < shown.height;
    const Sprite logo = newSprite(
        picture, loadTexture(upright ? "extension/logo/logo_vertical.png" : "extension/logo/logo_parallel.png",
                             Folder::Resources));
    // Fits the logo to the screen's width, so one 640 wide on a screen of 320 is scaled by 0.5.
    // The test keeps a picture without width from dividing by zero.
    if (logo.width() > 0) logo.withScale(shown.width / logo.width());
}

void NoticeScene::init(const Record&) {
    const Point middle = screen::middle();
    const Group page = newGroup(root());
    setImage(page, "image/ui/bg/SBG_default.png").scaledBy(0.9).at(middle);
    const Image navigator = setImage(page, std::string(noticeNavigator(chance().between(1, 1000))));
    navigator.at(middle.x, middle.y - 70).withAlpha(0.01);
    tween::to(navigator, {.time = 300, .alpha = 1, .easing = Easing::InOutSine});
    addNoticeWindow(page);
}

} // namespace torva::old::home
