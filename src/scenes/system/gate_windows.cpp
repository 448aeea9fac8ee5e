/*
 * Builds the maintenance window, the new-version window and the developer's banner, with texts
 * that come partly from the server's fields and partly from fixed strings. The maintenance content
 * and the banner are kept in per-run state, so a repeated call takes down the earlier one before
 * it builds the next. The new-version window is not kept there; its button works from the handle
 * or the link that it captured.
 */
#include "scenes/system/gate_windows.hpp"

#include "core/game_state.hpp"
#include "core/gate.hpp"
#include "core/scene_manager.hpp"
#include "core/settings.hpp"
#include "platform/device.hpp"
#include "toolkit/button.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/motion.hpp"

#include <fmt/format.h>

namespace torva::system_views {
namespace {

constexpr double messageWidth = 440;
constexpr double bannerHeight = 18;

struct GateViews {
    Group maintenanceContent;
    Group banner;
};

// An empty field falls back to a built-in request to update the app in the store.
std::string updateMessage() {
    const std::string message = deviceField("updateMessage").text();
    return message.empty() ? "新しいバージョンがあります。\nストアにてアプリの更新をお願いいたします。" : message;
}

// The link decides both label and action. With a link the button opens the page and leaves the
// window standing; without one it runs `endFunc` and asks for the logo scene.
void addUpdateButton(CheckWindow window) {
    const std::string link = deviceField("url_").text();
    const Button button =
        makeGeneralButton(window, "image/ui/btn_buy1.png", link.empty() ? "タイトルへ" : "更新").at(0, 62);
    if (link.empty())
        button.onPress([window] {
            window.endFunc();
            gm().setViewWhenFree("mode_logo");
        });
    else
        button.onPress([link] { device::openUrl(link); });
}

} // namespace

void makeMaintenanceWindow() {
    // A reference into the per-run state, so the assignment below also stores the new group for
    // the next call to remove.
    Group& content = perRun<GateViews>().maintenanceContent;
    content.remove();
    content = newGroup(makeGeneralCheckWindow({.upperY = -90, .lowerY = 90, .bgCancel = true})).withAlpha(0);
    newText(content, APPMASTERS()["mainteMessage"].text(),
            {.size = 14, .color = white, .width = messageWidth, .align = Align::Center})
        .at(0, -24)
        .fitHeight(120);
    // Captures a copy of the handle, because `content` refers to shared state that a later call
    // may point at another group.
    makeGeneralButton(content, "image/ui/btn_buy2.png", "閉じる").at(0, 62).onPress([shown = content] {
        shown.removeChildren();
        gm().setViewWhenFree("mode_title");
    });
    // The content was created with alpha 0, so without this tween it would stay invisible.
    tween::to(content, {.time = 500, .alpha = 1});
}

void makeNewVertionWindow(Action onClose) {
    const CheckWindow window =
        makeGeneralCheckWindow({.upperY = -90, .lowerY = 90, .bgCancel = true, .endFunc = std::move(onClose)});
    newText(window, updateMessage(), {.size = 13, .color = white, .width = messageWidth, .align = Align::Center})
        .at(0, -48)
        .fitHeight(72);
    const std::string versions =
        fmt::format("現在のバージョン　{}\n新しいバージョン　{}", setting().AppVersion, deviceField("ver_").text());
    newText(window, versions, {.size = 12, .color = white}).at(0, 14);
    addUpdateButton(window);
}

void showDeveloperBanner(Announcement announcement) {
    Group& banner = perRun<GateViews>().banner;
    // Removal comes before the check, so `None` only takes the banner down and a repeated
    // announcement never stacks a second one.
    banner.remove();
    if (announcement == Announcement::None) return;

    // At half its height of 18, the banner's middle lies at 9 and it covers 0 to 18 from the top.
    banner = newGroup(stage()).at(0, bannerHeight / 2);
    // Scene changes may cancel tweens; the protection keeps the text blinking across them.
    tween::protect(banner);
    newRect(banner, screen::width, bannerHeight).anchored(anchor::left).withAlpha(0.1);
    const char* message = announcement == Announcement::Maintenance ? "【スーパーユーザー】メンテ中"
                                                                    : "【スーパーユーザー】新バージョンアナウンス中";
    const Text text =
        newText(banner, message, {.size = 12, .color = white, .outline = rgb(255, 0, 0)}).anchored(anchor::left);
    text.onTap([](const TapEvent&) { return true; });
    repeatMotionB(text, 1100, {.alpha = 0.2});
}

} // namespace torva::system_views
