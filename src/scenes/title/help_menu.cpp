/*
 * Puts the help button into the title and builds the menu behind it, whose entries depend on the
 * configured links, the account and the sandbox setting. offeredEntries decides what appears,
 * openHelpMenu lays it out in two columns, and a press passes the open window to the entry's
 * action, which may use it as owner of further questions. Repairing, skipping the tutorial and
 * starting over finish with a change of scene.
 */
#include "scenes/title/help_menu.hpp"

#include "core/download_ledger.hpp"
#include "core/game_state.hpp"
#include "core/loading_indicator.hpp"
#include "core/scene_manager.hpp"
#include "core/settings.hpp"
#include "platform/clock.hpp"
#include "platform/tween.hpp"
#include "scenes/common/account_windows.hpp"
#include "scenes/common/download/downloader.hpp"
#include "scenes/common/guide/tutorial.hpp"
#include "scenes/title/requests.hpp"
#include "scenes/title/sandbox_tools.hpp"
#include "toolkit/button.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/outside.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"

namespace torva::title {
namespace {

constexpr double columnGap = 170;
constexpr double rowGap = 60;

struct MenuEntry {
    std::string_view caption;
    bool offered;
    std::function<void(CheckWindow menu)> action;
};

void clearFolder(Folder folder) {
    for (const std::string& name : files::list("", folder)) {
        const auto removeEntry = [name, folder] { files::remove(name, folder); };
        // A folder's removal is put off by 80 and bound to the application, so a change of scene
        // in between does not cancel it.
        if (files::isFolder(name, folder))
            after(Owner::application(), 80, removeEntry);
        else
            removeEntry();
    }
}

void clearCaches(CheckWindow) {
    clearFolder(Folder::Caches);
    loading::playFunc();
    after(gm().visit(), 500, [] {
        loading::stopFunc();
        makeNotice("キャッシュを削除しました");
    });
}

void repairResources(CheckWindow menu) {
    confirm(menu, "リソースデータを再度ダウンロードしますか？\nダウンロード完了後、ゲームを開始します。", [menu] {
        // The waiting screen lies beneath the windows.
        menu.endFunc();
        DownloadLedger::reset();
        networkFileDL(gm().visit(), DownloadKind::All, restartTitle);
    });
}

// The caches go before the server is asked, so a refusal keeps the account but not the cached
// files. A reply that is no refusal leads to the logo scene.
void startOver() {
    clearFolder(Folder::Caches);
    deleteAccount(gm().visit(), [](const Reply& reply) {
        if (reply.refused()) return makeNoticeWindow(reply.errorText());
        gm().setViewWhenFree("mode_logo");
    });
}

// Asks three times in a row. The steps are built from the last to the first, because each closure
// captures the one that follows it.
void askToStartOver(CheckWindow menu) {
    const auto askLast = [menu] {
        showAlert(menu, "これが最後の確認です。\n本当によろしい場合は\n「削除する」を押してください。",
                  {"いいえ", "削除する"}, [](int selected) {
                      // Choices count from 1, so 2 is the delete button; the other answer ends the
                      // chain with nothing changed.
                      if (selected == 2) startOver();
                  });
    };
    const auto askAgain = [menu, askLast] {
        confirm(menu, "引き継ぎコードは控えましたか？\n購入したクリスタルも全て消えますが\n本当によろしいですか？",
                askLast);
    };
    confirm(menu, "全てのデータを削除し\nはじめからのスタートになりますがよろしいですか？", askAgain);
}

void skipTutorial(CheckWindow) {
    saveTutorialState(tutorialFinished, gm().visit(), restartTitle);
}

// An empty address marks the entry as not offered, which drops it from the menu.
MenuEntry linkEntry(std::string_view caption, std::string_view field) {
    const std::string url = APPMASTERS()[field].text();
    return {caption, !url.empty(), [url](CheckWindow) { openURL(url); }};
}

// Two entries share a row: five or six give (n - 1) / 2 = 2 and a height of 220, eight give 280.
// Zero would wrap the unsigned subtraction, but three entries are offered unconditionally.
double menuHeight(std::size_t entries) {
    return 100 + rowGap * static_cast<double>((entries - 1) / 2);
}

// The account switch needs the menu's height and calls this function again. That does not recurse
// without end, since it happens on the press and not while the list is built.
std::vector<MenuEntry> offeredEntries() {
    const bool sandbox = setting().sandbox;
    std::vector<MenuEntry> entries{
        linkEntry("ヘルプ", "helpURL"),
        {"リソース修復", true, repairResources},
        {"キャッシュクリア", true, clearCaches},
        {"データ引き継ぎ", true, [](CheckWindow) { upcalls<AccountWindows>().newInheritingDoneWindow(); }},
        {"はじめから", UID() > 0, askToStartOver},
        linkEntry("お問い合わせ", "supportURL"),
        {"チュートリアルスキップ", sandbox, skipTutorial},
        {"アカウント切り替え", sandbox, [](CheckWindow) { openAccountSwitch(menuHeight(offeredEntries().size())); }},
    };
    std::erase_if(entries, [](const MenuEntry& entry) { return !entry.offered; });
    return entries;
}

void openHelpMenu() {
    const std::vector<MenuEntry> entries = offeredEntries();
    const double top = -menuHeight(entries.size()) / 2;
    const CheckWindow menu = makeGeneralCheckWindow({.upperY = top, .lowerY = -top});
    // Entries fill the rows from left to right. With six of them top is -110, and index 3 lands in
    // row 1, column 1, at x = 170 * 0.5 = 85 and y = -110 + 50 + 60 = 0.
    for (int index = 0; const MenuEntry& entry : entries) {
        const auto [row, column] = std::div(index++, 2);
        makeGeneralButton(menu, "image/ui/btn_buy2.png", entry.caption, {.size = 8})
            .at(columnGap * (column - 0.5), top + 50 + rowGap * row)
            .withScale(1.3)
            .onPress([menu, action = entry.action] { action(menu); });
    }
}

} // namespace

void addHelpButton(Group parent) {
    const Image button = setImage(parent, "image/ui/help_btn.png").at(30, screen::height - 25);
    // Brings the image to a height of 35 whatever its own size: one 70 high gets a scale of 0.5.
    Push(button.withScale(35 / button.height()), openHelpMenu);
    tween::from(button, {.time = 1000, .delay = 200, .x = button.x() - 200, .easing = Easing::OutQuad});
}

void restartTitle() {
    gm().setViewWhenFree("mode_title");
}

} // namespace torva::title
