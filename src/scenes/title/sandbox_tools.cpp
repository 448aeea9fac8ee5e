/*
 * Gives the title its sandbox controls: a choice of server, a panel of developer scenes and a
 * field for an account number. A new server or account number is stored first, and the title is
 * then restarted to run under it. The developer scenes are opened directly, without a restart.
 * Server numbers count from 1, while the list that they point into counts from 0.
 */
#include "scenes/title/sandbox_tools.hpp"

#include "core/scene_manager.hpp"
#include "core/settings.hpp"
#include "platform/text_field.hpp"
#include "platform/tween.hpp"
#include "scenes/title/help_menu.hpp"
#include "scenes/title/saved_state.hpp"
#include "toolkit/button.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/popup.hpp"
#include "toolkit/press.hpp"

#include <fmt/format.h>

namespace torva::title {
namespace {

constexpr const char* brightButton = "image/ui/Search_BTN3.png";
constexpr const char* plainButton = "image/ui/Search_BTN2.png";

struct DeveloperScene {
    std::string_view caption;
    std::string_view name;
};

constexpr DeveloperScene developerScenes[] = {{"gacha", "debuglua.mode_quasko"},
                                              {"effect", "debuglua.mode_tollvek"},
                                              {"window", "debuglua.mode_prenn"},
                                              {"battle", "debuglua.mode_battle_debug"},
                                              {"earlier", "old.mode_bench"}};

void askToSwitchServer(Popup popup, int serverNo, std::string_view name) {
    // Nothing changes until the question is confirmed. The choice is stored before the restart,
    // which would otherwise begin with the old server.
    confirm(popup, fmt::format("「{}サーバー」に\n切り替えますか？", name), [serverNo] {
        selectServer(serverNo);
        restartTitle();
    });
}

void openServerList() {
    constexpr double height = 250;
    const Popup popup = makePopupWindow({.width = screen::width - 80, .height = height});
    // The window's own close button gives way to the labelled one on its lower edge.
    popup.closeBt().setVisible(false);
    makeGeneralButton(popup, plainButton, "とじる").at(0, height / 2).withScale(0.8).onPress([popup] {
        popup.closeWindowFunc();
    });
    newText(popup, fmt::format("現在のサーバー\n「{}」", selectedServerName()),
            {.size = 12, .color = white, .align = Align::Center})
        .at(0, -95);
    for (int serverNo = 0; const ServerEntry& server : setting().SERVER_LISTS) {
        // Raised before use, so that the first server has number 1. It stands at -105 + 60 = -45
        // and the second at 15.
        ++serverNo;
        // The bright picture marks the server in use.
        makeGeneralButton(popup, serverNo == SERVER_NO() ? brightButton : plainButton, server.name)
            .at(0, -105 + 60 * serverNo)
            .onPress([popup, serverNo, name = server.name] { askToSwitchServer(popup, serverNo, name); });
    }
}

} // namespace

std::string selectedServerName() {
    const std::vector<ServerEntry>& servers = setting().SERVER_LISTS;
    // A server number of 0 gives -1, which the cast turns into a huge index. The one comparison
    // below thus catches numbers too low as well as too high, and both give an empty name.
    const auto index = static_cast<std::size_t>(SERVER_NO() - 1);
    return index < servers.size() ? servers[index].name : "";
}

void addServerSwitch(Group parent) {
    const Button button = makeGeneralButton(parent, brightButton, "サーバー切り替え", {.size = 9});
    button.at(screen::width - 55, screen::height - 25).onPress(openServerList);
    // The button slides in from 200 to the right of its place, so at() must have set that place
    // before x() is read.
    tween::from(button, {.time = 1000, .delay = 200, .x = button.x() + 200, .easing = Easing::OutQuad});
}

void addDebugPanel(Group parent) {
    constexpr Size size{160, 265};
    constexpr double scale = 0.8;
    // At a scale of 0.8 the panel is 160 * 0.8 = 128 wide, so a centre at 64 puts its left edge on
    // that of the screen.
    const Group panel = newGroup(parent).at(size.width * scale / 2, screen::centerY).withScale(scale).withAlpha(0.6);
    touchOff(newRect(panel, size.width, size.height).filled(black).withAlpha(0.8));
    newText(panel, "デバッグメニュー", {.size = 14, .color = white}).at(-12, -size.height / 2 + 18);
    Push(setImage(panel, "image/ui/Win_chat_etc_close.png").at(size.width / 2 - 15, -size.height / 2 + 15),
         [panel] { panel.setVisible(false); });
    // The rows start at -132.5 + 58 = -74.5, and the fifth stands at 105.5. A sixth would come to
    // 150.5, beyond the panel's lower edge at 132.5.
    for (double y = -size.height / 2 + 58; const DeveloperScene& scene : developerScenes) {
        makeGeneralButton(panel, brightButton, scene.caption, {.size = 16, .xScale = 0.7, .yScale = 0.7})
            .at(0, y)
            .onPress([name = scene.name] { gm().setView(name); });
        y += 45;
    }
    tween::from(panel, {.time = 400, .delay = 100, .x = -500, .easing = Easing::OutQuad});
}

void openAccountSwitch(double height) {
    const Popup popup = makePopupWindow({.width = screen::width - 40, .height = height});
    const auto remember = [](const EditEvent& event) { lastTypedText() = event.text; };
    newTextField(popup, {.size = {168, 24}, .text = lastTypedText(), .fontSize = 16, .onEdit = remember}).at(0, -25);
    makeGeneralButton(popup, brightButton, "変更").at(0, 25).onPress([popup] {
        // Reads the text that the field's edits have left behind. If the field was not touched,
        // this is the earlier text that it opened with.
        saveAccountNumber(lastTypedText());
        popup.remove();
        restartTitle();
    });
}

} // namespace torva::title
