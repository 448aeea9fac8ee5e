/*
 * Builds the grid of secondary menu entries, along with two small windows that it opens, the
 * credits picture and the crystal balance. menuWindow takes captions and actions from entriesOf
 * and walks them in order, so an entry's position in the vector decides its cell in the grid and
 * the number of its picture. The remaining actions lead to windows defined elsewhere or to web
 * pages. The list is built anew at each opening, with the help address that the master data holds
 * at that moment.
 */
#include "scenes/menu/other_menu/other_menu.hpp"

#include "core/game_state.hpp"
#include "core/scene_manager.hpp"
#include "core/settings.hpp"
#include "scenes/menu/news_window.hpp"
#include "scenes/menu/options_window.hpp"
#include "scenes/menu/other_menu/login_bonus_schedule.hpp"
#include "scenes/menu/other_menu/story_archive.hpp"
#include "scenes/menu/transfer_windows.hpp"
#include "scenes/menu/window_parts.hpp"
#include "toolkit/label.hpp"
#include "toolkit/outside.hpp"
#include "toolkit/press.hpp"

#include <fmt/format.h>

namespace torva::menu {
namespace {

constexpr int columns = 4;
constexpr double columnPitch = 100;
constexpr double rowGap = 18;

struct Entry {
    const char* caption;
    Action action;
};

void showCredits() {
    const FullScreenWindow window = openFullScreenWindow({.blurTint = std::nullopt, .fadeIn = 500});
    setImage(window, "image/document/bg/credit.png");
    // The picture is added after the window has been made with its back button, so the button has
    // to be raised or the picture would lie over it.
    window.backButton().toFront();
}

void showCrystals() {
    const FullScreenWindow window = openFullScreenWindow({.fadeIn = 300});
    setImage(window, "image/ui/menu_panel.png").sized(350, 220);
    // The total is read from totalDia and not added up from the two counts above it.
    const std::pair<const char*, double> lines[] = {{"有償入手分", itemCount(ITEM_NO_DIA)},
                                                    {"無料入手分", itemCount(ITEM_NO_DIA_FREE)},
                                                    {"合計クリスタル数", USER_DATA()["totalDia"].number()}};
    // The rows stand at y = -66, -20 and 26, each with its rule 18 below, so the last rule at 44
    // leaves room for the note at 78.
    for (double y = -66; const auto& [label, count] : lines) {
        newLabel(window, label, 16, {-145, y});
        newLabel(window, Record(count).text() + "個", 16, {145, y}, accentColor).anchored(anchor::right);
        setImage(window, "image/ui/Chat_line.png").sized(300, 2).at(0, y + 18);
        y += 46;
    }
    newText(window, "※クリスタルの使用時は有償クリスタルが優先的に消費されます", {.size = 9, .color = quietColor})
        .at(0, 78);
}

std::vector<Entry> entriesOf(Node window) {
    const std::string helpUrl = APPMASTERS()["helpURL"].text();
    std::vector<Entry> entries{{"シナリオ", [] { sinarioGroupType(ArchiveKind::MainStory); }},
                               {"データ引き継ぎ", [] { newInheritingWindow(); }},
                               {"お知らせ", newsWindow},
                               {"資金決済法に基づく表示", [] { openURL(setting().kessaiURL); }},
                               {"クレジット", showCredits},
                               {"利用規約", [] { openURL(setting().appRuleURL); }},
                               {"ログインボーナス", openLoginBonusSchedule},
                               {"タイトルへ",
                                [window] {
                                    // The window goes only if setView accepts the change;
                                    // otherwise the grid stays usable.
                                    if (gm().setView("mode_title")) window.remove();
                                }},
                               {"クリスタル詳細", showCrystals},
                               {"ヘルプ",
                                [helpUrl] {
                                    // The address is the copy taken when the grid was built, while
                                    // the uid is read at the press. With an empty address the
                                    // press does nothing.
                                    if (!helpUrl.empty())
                                        openURL(fmt::format("{}?uid={}", helpUrl, USER_DATA()["uid"].text()));
                                }},
                               {"オプション", [] { makeOptionScene(); }}};
    if (!helpUrl.empty())
        entries.insert(entries.begin() + 1, {"公式Twitter", [] { openURL(setting().officialTwitterURL); }});
    return entries;
}

} // namespace

void menuWindow() {
    const FullScreenWindow window = openSceneWindow();
    addWindowTitle(window, "その他");
    for (int index = 0; const auto& [caption, action] : entriesOf(window)) {
        const Group entry = newGroup(window);
        const Image picture = setImage(entry, fmt::format("image/ui/Menubutton_{}.png", index + 1)).withScale(0.22);
        newText(entry, caption, {.size = 10, .outline = outlineFull}).at(0, 30).fitWidth(columnPitch - 12);
        // Columns are centred on x = 0 and the second row lies near y = 0. Index 5 gives column 1
        // and row 1, so x = (1 - 1.5) * 100 = -50 and y = 4. The centring fits three rows, which
        // hold up to 12 entries.
        entry.at((index % columns - (columns - 1) / 2.0) * columnPitch,
                 (index / columns - 1) * (picture.getHeight() + rowGap) + 4);
        Push(entry, action);
        ++index;
    }
}

} // namespace torva::menu
