/*
 * Opens a web page under a title bar and lets the page's own addresses drive the game. webViewFunc
 * slides the frame in and then calls openPage, which creates the one web view held per run.
 * Addresses the page asks for go through follow, which lets them load or turns them into a close,
 * a change of view or a call to the system. closePage undoes both the web view and the frame.
 */
#include "old/common/global_views/web_view.hpp"

#include "core/game_state.hpp"
#include "core/layers.hpp"
#include "core/scene_manager.hpp"
#include "old/common/data/earlier_state.hpp"
#include "old/common/frame/close_mark.hpp"
#include "old/common/rules/web_commands.hpp"
#include "platform/device.hpp"
#include "platform/display.hpp"
#include "platform/keyboard.hpp"
#include "platform/runtime.hpp"
#include "platform/tween.hpp"
#include "platform/web_view.hpp"
#include "toolkit/image.hpp"
#include "toolkit/press.hpp"

#include <fmt/format.h>

namespace torva::old {
namespace {

constexpr Size pageSize{320, 448};
constexpr double slideMs = 300;
constexpr double slideFrom = 240;

/// The one page of the earlier web view while it is open.
struct OpenPage {
    WebView view;
};

WebView& webView() {
    return perRun<OpenPage>().view;
}

// Removes the web view, clears the held handle so that openPage can create another, and empties
// the whole layer, title bar included.
void closePage(Group layer) {
    if (webView().alive()) webView().remove();
    webView() = {};
    layer.removeChildren();
}

std::string serverTime() {
    return earlier().TimeMaster ? Record(*earlier().TimeMaster).text() : std::string();
}

/// What the page asks to load; false stops it.
bool follow(Group layer, const std::string& url) {
    // The address is sorted into a command first; an ordinary one gives Load and goes on in the
    // web view.
    const WebCommand command = webCommand(url);
    switch (command.kind) {
    case WebCommandKind::Load: return true;
    case WebCommandKind::Close: closePage(layer); return false;
    case WebCommandKind::Home:
        closePage(layer);
        gm().setView("mode_home");
        return false;
    case WebCommandKind::Player: {
        closePage(layer);
        const Record player(command.player);
        // The page may name the player's own account, which leads home and not to the friend view.
        // The two are compared as numbers.
        if (earlier().AID && player.asNumber() == static_cast<double>(*earlier().AID))
            gm().setView("mode_home");
        else
            gm().setView("mode_friend", Record::map({{"coopSend", player}}));
        return false;
    }
    case WebCommandKind::Mail: device::openUrl(url); return false;
    }
    return true;
}

void openPage(Group layer, const std::string& url) {
    // One page at a time: a second request while a web view is open is dropped.
    if (webView().alive()) return;
    const Size screenSize = screen::size();
    // Set 32 below the middle to leave room for the title bar. On a screen 568 high the centre is
    // 316, so the page runs from 92 to 540.
    webView() = newWebView(layer, {.size = pageSize,
                                   .url = url,
                                   .onNavigate = [layer](const std::string& next) { return follow(layer, next); }})
                    .at(screenSize.width / 2, screenSize.height / 2 + 32);
}

} // namespace

bool webViewFunc(Group layer, std::string_view url, std::string_view kind) {
    if (device::isSimulator()) {
        device::openUrl(url);
        return true;
    }
    const Size screenSize = screen::size();
    const Group page = newGroup(layer);
    const Shape ground = newRect(page, screenSize.width, screenSize.height)
                             .at(screenSize.width / 2, screenSize.height / 2)
                             .filled(rgb(100, 100, 100));
    touchOff(ground);
    const Image bar =
        setImage(page, kind == "credit" ? "image/webview/top_window_credit.png" : "image/webview/top_window.png");
    // Stretches the bar to the screen's width; the check avoids dividing by zero when the picture
    // has no width. The height used below is read after this scaling.
    if (bar.width() > 0) bar.setScale(screenSize.width / bar.width());
    bar.at(screenSize.width / 2, bar.getHeight() / 2);
    touchOff(bar);
    makeCloseMark(page, [layer] {
        keyboard::release();
        closePage(layer);
    }).at(screenSize.width - 20, 20);
    page.setY(slideFrom);
    // The web view goes into the layer, not into the sliding group, so it is created once the
    // slide has ended. The address is copied because the view passed in may no longer be valid by
    // then.
    tween::to(page,
              {.time = slideMs, .y = 0, .easing = Easing::OutQuad, .onComplete = [layer, address = std::string(url)] {
                   openPage(layer, address);
               }});
    return false;
}

void supportFunc() {
    // Without an account the number is left empty. Account 12 at server time 1700 gives
    // "?mid=12&1700" after the address.
    const std::string aid = earlier().AID ? std::to_string(*earlier().AID) : std::string();
    webViewFunc(layers().web_view, fmt::format("{}?mid={}&{}", APPMASTERS()["supurl"].text(), aid, serverTime()),
                "support");
}

void creditFunc() {
    webViewFunc(layers().web_view, fmt::format("{}?{}", APPMASTERS()["creditURL"].text(), serverTime()), "credit");
}

} // namespace torva::old
