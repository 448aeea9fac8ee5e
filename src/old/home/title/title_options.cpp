/*
 * Puts the option button on the title and runs what its popup offers. `addTitleOptionButton` opens
 * the popup, `titleOptions` decides which entries it holds, and the word of a pressed entry goes
 * to `runOption`, which picks the action. Repair, tidying and starting over ask for a confirmation
 * first, while clearing the caches begins at once. Most steps finish later in callbacks, which
 * look up the current scene through `gm().visit()` when they run.
 */
#include "old/home/title/title_options.hpp"

#include "core/download_ledger.hpp"
#include "core/game_state.hpp"
#include "core/loading_indicator.hpp"
#include "core/scene_manager.hpp"
#include "core/settings.hpp"
#include "core/upcalls.hpp"
#include "old/common/frame/popup.hpp"
#include "platform/clock.hpp"
#include "platform/effect.hpp"
#include "platform/files.hpp"
#include "platform/tween.hpp"
#include "scenes/common/account_windows.hpp"
#include "scenes/common/download/downloader.hpp"
#include "scenes/title/push_registration.hpp"
#include "scenes/title/requests.hpp"
#include "toolkit/button.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/outside.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"

#include <algorithm>

namespace torva::old::home {
namespace {

constexpr double columnGap = 150;
constexpr double rowGap = 60;
constexpr double deleteGuardMs = 1800;
constexpr std::string_view dragonbone = "image/document/dragonbone";
constexpr std::string_view spine = "image/document/spine";

/// Removes a documents folder that holds nothing.
void removeIfEmpty(const std::string& folder) {
    if (files::list(folder, Folder::Documents).empty()) files::remove(folder, Folder::Documents);
}

/// Files go at once, folders after a short pause, each emptied the same way.
void emptyFolder(std::string folder) {
    // Walks the listing of one folder: a file is removed on the spot, a folder is left to a timer
    // that calls this function again for it and then removes it.
    for (const std::string& name : files::list(folder, Folder::Caches)) {
        const std::string path = folder.empty() ? name : folder + "/" + name;
        loading::playFunc();
        if (!files::isFolder(path, Folder::Caches)) {
            files::remove(path, Folder::Caches);
            continue;
        }
        // The path is captured by copy because the loop's own string is gone when the timer fires.
        after(Owner::application(), 80, [path] {
            emptyFolder(path);
            files::remove(path, Folder::Caches);
        });
    }
    loading::stopFunc();
}

void clearCaches() {
    emptyFolder("");
    loading::playFunc();
    after(gm().visit(), 500, [] {
        loading::stopFunc();
        makeNotice("キャッシュを削除しました");
    });
}

void repairResources() {
    confirm(gm().visit(),
            "リソースデータを再度ダウンロードしますか？\nダウンロード完了後、ゲームを開始します。\n\n"
            "※WiFiなど安定した通信環境での\n　ダウンロードをおすすめします。",
            [] {
                // The ledger has to be reset before the download starts; the title opens from the
                // download's callback, after it is done.
                DownloadLedger::reset();
                networkFileDL(gm().visit(), DownloadKind::All, [] { gm().setViewWhenFree("mode_title"); });
            });
}

void deleteAndStartOver() {
    // A refusal shows the server's words and leaves the player where they are; otherwise the road
    // starts again at the logo.
    title::deleteAccount(gm().visit(), [](const Reply& reply) {
        if (reply.refused()) return makeNoticeWindow(reply.errorText());
        gm().setViewWhenFree("mode_logo");
    });
}

// Three questions stand before the deletion. They are written last to first, since each lambda
// needs the one that follows it, and `askAgain` holds a copy of `askLast` because this function
// has returned by the time the player answers.
void askToStartOver() {
    const auto askLast = [] {
        const Group dialog =
            showAlertB(gm().visit(), "これが最後の確認です。\n本当によろしい場合は\n「削除する」を押してください。",
                       {"やめる", "削除する"}, [](int selected) {
                           // Answers count from 1 in the order of the labels, so 2 is "削除する".
                           // Swapping the labels would turn "やめる" into the deletion.
                           if (selected == 2) deleteAndStartOver();
                       });
        // The delete button, the last one, wakes only after a moment, so that no hurried tap goes through.
        const Node button = dialog.children().back();
        setTouchFlag(button, false);
        button.setEffect(effect::grayscale());
        // The button itself owns the timer, which gives back touch and colour together after 1800
        // ms.
        after(button, deleteGuardMs, [button] {
            setTouchFlag(button, true);
            button.clearEffect();
        });
    };
    const auto askAgain = [askLast] {
        confirm(gm().visit(),
                "引き継ぎコードは控えましたか？\n購入したクリスタルも全て消えますが\n本当によろしいですか？", askLast);
    };
    confirm(gm().visit(), "全てのデータを削除し\nはじめからのスタートになりますがよろしいですか？", askAgain);
}

void tidyUp() {
    confirm(gm().visit(), "データの整理を行いますがよろしいですか？", [] {
        makeNotice("整理中です...");
        // Tidying compares the two folders, so both must be there.
        if (files::isFolder(dragonbone, Folder::Documents) && files::isFolder(spine, Folder::Documents)) {
            tidyAnimationData();
            makeNotice("データを整理しました。");
        }
    });
}

// The words are keys shared with `titleOptions` and must match it letter for letter, unusual
// spellings included. A word without a branch here does nothing when its button is pressed.
void runOption(std::string_view word) {
    if (word == "help") return openURL(APPMASTERS()["helpURL"].text());
    if (word == "resourse") return repairResources();
    if (word == "clearChach") return clearCaches();
    if (word == "inheriting") return upcalls<AccountWindows>().newInheritingDoneWindow();
    if (word == "restart") return askToStartOver();
    if (word == "support") return openURL(APPMASTERS()["supportURL"].text());
    if (word == "onesignalgetid") return title::loadOneSignalPlayerID([](const std::string&, const std::string&) {});
    if (word == "dataCheck") return tidyUp();
}

void openTitleOptions(Group parent) {
    const std::vector<TitleOption> entries = titleOptions();
    const double height = titleOptionsHeight(entries.size());
    const Popup popup =
        makePopupWindow({.width = screen::size().width - 40, .height = height, .closeMode = CloseMode::CornerButton});
    insertPopup(parent, popup);
    // Placed on the popup window's centre, so that everything below is measured from there and
    // -height / 2 is the window's upper edge.
    const Group window = newGroup(popup).at(popup.window().x(), popup.window().y());
    setImage(window, "image/ui/window/window_title.png").scaledBy(0.8).at(0, -height / 2);
    newText(window, "タイトルオプション", {.size = 14, .color = white}).at(0, -height / 2);
    // Eight entries make four rows: the first stands at -(30 * 3 - 5) = -85 and the rest at -25,
    // 35 and 95, in a window 280 high. The 30 is half of `rowGap`, which keeps the block centred
    // about 5 below the middle; change the two together.
    const double firstRow = -(30 * static_cast<double>((entries.size() - 1) / 2) - 5);
    for (int index = 0; const TitleOption& entry : entries) {
        // The quotient is the row and the remainder the column, so entry 5 lands in row 2 on the
        // right.
        const auto [row, column] = std::div(index++, 2);
        makeGeneralButton(window, "image/ui/button/generic_m4.png", entry.label,
                          {.size = 11, .color = white, .xScale = 0.85 * artScale, .yScale = 0.85 * artScale})
            .at(column == 0 ? -75 : 75, firstRow + rowGap * row)
            .onPress([word = entry.word] { runOption(word); });
    }
}

} // namespace

// The order here is the order on screen, filled left to right. An entry that is not offered leaves
// no hole: the later ones move up. Four are offered unconditionally, so the list is never empty,
// which the height's calculation relies on.
std::vector<TitleOption> titleOptions() {
    const bool sandbox = setting().sandbox;
    const struct {
        TitleOption option;
        bool offered;
    } all[] = {
        {{"ヘルプ", "help"}, !APPMASTERS()["helpURL"].text().empty()},
        {{"リソース修復", "resourse"}, true},
        {{"キャッシュクリア", "clearChach"}, true},
        {{"データ引き継ぎ", "inheriting"}, true},
        {{"はじめから", "restart"}, UID().value_or(-1) > 0},
        {{"お問い合わせ", "support"}, !APPMASTERS()["supportURL"].text().empty()},
        {{"OneSignal", "onesignalgetid"}, sandbox},
        {{"データ整理", "dataCheck"}, true},
    };
    std::vector<TitleOption> offered;
    for (const auto& [option, shown] : all)
        if (shown) offered.push_back(option);
    return offered;
}

// Needs at least one entry, since 0 - 1 wraps round in an unsigned type. Two entries share a row:
// 7 and 8 both give 100 + 60 * 3 = 280.
double titleOptionsHeight(std::size_t entries) {
    return 100 + rowGap * static_cast<double>((entries - 1) / 2);
}

void addTitleOptionButton(Group parent) {
    const Image button = setImage(parent, "image/ui/common/generic_pict_option.png");
    // Brings the picture to a height of 35 whatever its own size: one 70 high is halved. Without a
    // height there is nothing to divide by, and the scale stays as it is.
    if (button.height() > 0) button.scaledBy(35 / button.height());
    button.at(30, screen::size().height - 25);
    Push(button, [parent] { openTitleOptions(parent); });
    // Must follow `at`, as the start is reckoned from the resting place: the button slides in from
    // x = -170 to 30.
    tween::from(button, {.time = 1000, .delay = 200, .x = button.x() - 200, .easing = Easing::OutQuad});
}

// Removes the frames under `dragonbone` of models that `spine` holds as well. A model found in
// just one of the folders is left alone, and nothing under `spine` is touched. The work goes from
// the inside out, frames, then motion folder, then model folder, because a folder goes only once
// it is empty.
void tidyAnimationData() {
    const std::string base(dragonbone);
    const std::vector<std::string> held = files::list(dragonbone, Folder::Documents);
    for (const std::string& name : files::list(spine, Folder::Documents)) {
        if (std::ranges::find(held, name) == held.end()) continue;
        // A model's folder holds one folder of frames for each motion; anything else in it is not ours to remove,
        // and keeps the folder that holds it.
        const std::string model = base + "/" + name;
        for (const std::string& motion : files::list(model, Folder::Documents)) {
            const std::string frames = model + "/" + motion;
            if (!files::isFolder(frames, Folder::Documents)) continue;
            for (const std::string& frame : files::list(frames, Folder::Documents))
                if (!files::isFolder(frames + "/" + frame, Folder::Documents))
                    files::remove(frames + "/" + frame, Folder::Documents);
            removeIfEmpty(frames);
        }
        removeIfEmpty(model);
    }
}

} // namespace torva::old::home
