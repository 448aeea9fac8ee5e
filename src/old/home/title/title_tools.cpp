/*
 * Adds two tools to the group that is handed in: a button that opens a window for choosing the
 * server, and a panel whose buttons jump to bench scenes. A choice of server runs from the list to
 * a question and from there to the switch, which leads back to the title scene. The functions keep
 * no state between calls; what a press needs, such as the server's number, travels in the
 * handler's captures.
 */
#include "old/home/title/title_tools.hpp"

#include "core/loaders.hpp"
#include "core/scene_manager.hpp"
#include "core/settings.hpp"
#include "old/common/frame/popup.hpp"
#include "platform/tween.hpp"
#include "scenes/title/sandbox_tools.hpp"
#include "scenes/title/saved_state.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/button.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/press.hpp"

#include <fmt/format.h>

namespace torva::old::home {
namespace {

constexpr const char* chosenButton = "image/ui/button/generic_m2.png";
constexpr const char* otherButton = "image/ui/button/generic_m1.png";

// One button of the debug panel: what it says and the scene it opens.
struct DebugBench {
    std::string_view caption;
    std::string_view scene;
};
constexpr DebugBench debugBenches[] = {
    {"ガチャ", "debuglua.mode_quasko"}, {"エフェクト", "debuglua.mode_tollvek"}, {"ウィンドウ", "debuglua.mode_prenn"}};

void askToSwitch(Popup popup, int serverNo, std::string_view name) {
    confirm(popup, fmt::format("「{}サーバー」に\n切り替えますか？", name), [serverNo] {
        // The number is stored before the title is asked for, so the choice is in place when that
        // scene starts.
        title::selectServer(serverNo);
        gm().setViewWhenFree("mode_title");
    });
}

void openServerList(Group parent) {
    constexpr double height = 250;
    const Popup popup =
        makePopupWindow({.width = screen::size().width - 80, .height = height, .closeMode = CloseMode::ByCaller});
    insertPopup(parent, popup);
    // The window is made with CloseMode::ByCaller, so its ways out are wired up here: the backdrop
    // and the button below.
    Push(popup.bg(), [popup] { popup.closeWindowFunc(); });
    // Offsets in this group count from the window's own place: with a height of 250 the heading at
    // -125 sits on the upper edge.
    const Group window = newGroup(popup).at(popup.window().x(), popup.window().y());
    setImage(window, "image/ui/window/window_title.png").scaledBy(0.8).at(0, -height / 2);
    newText(window, "サーバー切り替え", {.size = 14, .color = white}).at(0, -height / 2);
    // The back key closes it as this button does.
    markBackWay(makeGeneralButton(window, "image/ui/button/generic_s4.png", "とじる",
                                  {.size = 11, .xScale = 0.8 * artScale, .yScale = 0.8 * artScale})
                    .at(0, height / 2 + 7)
                    .onPress([popup] { popup.closeWindowFunc(); }));
    newText(window, fmt::format("現在のサーバー\n「{}」", title::selectedServerName()),
            {.size = 12, .color = white, .outline = black, .align = Align::Center})
        .at(0, -90);
    // The files count the servers from 1.
    for (int index = 0; const ServerEntry& server : setting().SERVER_LISTS) {
        // Raised before use, so the first entry is server 1 at y = 60 * 0 - 40 = -40, the second
        // stands at 20.
        const int serverNo = ++index;
        makeGeneralButton(window, serverNo == SERVER_NO() ? chosenButton : otherButton, server.name, {.size = 10})
            .at(0, 60.0 * (index - 1) - 40)
            .onPress([popup, serverNo, name = server.name] { askToSwitch(popup, serverNo, name); });
    }
}

} // namespace

void addServerSwitch(Group parent) {
    const Size shown = screen::size();
    const Button button = makeGeneralButton(parent, "image/ui/button/generic_s2.png", "サーバー切り替え", {.size = 9});
    button.at(shown.width - 55, shown.height - 25).onPress([parent] { openServerList(parent); });
    // The tween ends where the button stands now, so it must be placed first; it slides in from
    // 200 further right.
    tween::from(button, {.time = 1000, .delay = 200, .x = button.x() + 200, .easing = Easing::OutQuad});
}

void addDebugMenu(Group parent) {
    // No callback is passed: the panel is built without waiting for the tables.
    loadMasterTables(parent, {"items", "equips", "roles", "role_resources", "rounds"});
    constexpr Size size{160, 180};
    constexpr double scale = 0.8;
    // Half the scaled width is 160 * 0.8 / 2 = 64, so the centre at 66 leaves a gap of 2 at the
    // screen's edge.
    const Group panel =
        newGroup(parent).at(2 + size.width * scale / 2, screen::middle().y + 70).withScale(scale).withAlpha(0.6);
    touchOff(newRect(panel, size.width, size.height).filled(black).withAlpha(0.4));
    newText(panel, "デバッグメニュー", {.size = 14, .color = white, .outline = black}).at(0, -size.height / 2 + 14);
    Push(setImage(panel, "image/ui/button/generic_closeup.png").at(size.width / 2, -size.height / 2),
         [panel] { panel.setVisible(false); });
    double y = -size.height / 2 + 55;
    for (const DebugBench& bench : debugBenches) {
        const Button button = makeGeneralButton(panel, otherButton, bench.caption,
                                                {.size = 16, .xScale = 0.7 * artScale, .yScale = 0.7 * artScale});
        // The captured view points into the constexpr table, so it stays valid for as long as the
        // button does.
        button.at(-size.width / 2 + button.width() / 2 + 6, y).onPress([scene = bench.scene] { gm().setView(scene); });
        y += 1.5 * button.height();
    }
    tween::from(panel, {.time = 400, .delay = 100, .x = panel.x() - 500, .easing = Easing::OutQuad});
}

} // namespace torva::old::home
