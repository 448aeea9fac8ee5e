/*
 * Applies the settings recommended for the device, shows them as rows of choices, and starts the
 * game once they are confirmed. Each press saves its setting at once, so confirming stores no
 * choice itself. It closes the window, reports the preferences and saves the first-run state,
 * whose reply starts the chain of story, tutorial download and home. That chain belongs to the
 * scene's visit, since the window is gone by then.
 */
#include "scenes/menu/first_run_window.hpp"

#include "base/utf8.hpp"
#include "core/animation_mode.hpp"
#include "core/game_state.hpp"
#include "core/music_player.hpp"
#include "core/saved_files.hpp"
#include "core/scene_manager.hpp"
#include "platform/device.hpp"
#include "scenes/common/download/downloader.hpp"
#include "scenes/common/game_options.hpp"
#include "scenes/common/guide/story.hpp"
#include "scenes/menu/requests.hpp"
#include "scenes/menu/window_parts.hpp"
#include "toolkit/button.hpp"
#include "toolkit/label.hpp"
#include "toolkit/preload.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>

namespace torva::menu {
namespace {

constexpr int openingStory = 1;

// Kept per server under its own key, as the mode's number, unlike the other two settings, which
// are saved with the game options.
void setAnimationMode(AnimationMode mode) {
    animationMode() = mode;
    dataSaveSys(perServer("animationMode"), std::to_string(static_cast<int>(mode)));
}

void setFrameRate(int fps) {
    gameOptions().fps = fps;
    saveGameOptions();
    makeNotice("フレームレート設定は\nアプリの再起動後に反映されます");
}

void setBattleEffect(const char* quality) {
    gameOptions().battleEffect = quality;
    saveGameOptions();
}

struct Choice {
    const char* label;
    Action apply;
};

struct SettingRow {
    const char* caption;
    const char* info;
    std::vector<Choice> choices;
    std::size_t recommended;
};

/// Applies the recommended settings, and gives the rows that show them.
std::vector<SettingRow> recommendSettings() {
    const bool animated = !device::isAndroid();
    // Applied before a row is drawn, so a player who confirms without pressing anything has these
    // settings saved.
    setAnimationMode(animated ? AnimationMode::Animated : AnimationMode::Still);
    // The defaults must agree with the last two rows below, which mark 30 frames and "low" as
    // chosen without applying them.
    gameOptions() = {};
    saveGameOptions();
    return {{"キャラクターアニメーション",
             "「OFF」にするとバトル以外のキャラクターが静止します",
             {{"ON", [] { setAnimationMode(AnimationMode::Animated); }},
              {"OFF", [] { setAnimationMode(AnimationMode::Still); }}},
             animated ? 0U : 1U},
            {"バトルフレームレート",
             "「高」にするとゲームの動作がなめらかになりますが\n電池消費が多くなる場合があります",
             {{"高", [] { setFrameRate(60); }}, {"低", [] { setFrameRate(30); }}},
             1},
            {"バトルエフェクト表示",
             "バトル中のエフェクトの設定です\n「最低」にすると最小限のエフェクトのみ再生されます",
             {{"高画質", [] { setBattleEffect("high"); }},
              {"低画質", [] { setBattleEffect("low"); }},
              {"最低", [] { setBattleEffect("lowest"); }}},
             1}};
}

// Gives the selected button its normal look and the others of its row the changed one.
void updateButtons(const std::vector<Button>& buttons, std::size_t selected) {
    for (std::size_t index = 0; index < buttons.size(); ++index)
        index == selected ? buttons[index].resetEffect() : buttons[index].changeEffect();
}

void goHome() {
    // A player without a favorite goes home with nothing preloaded.
    if (const Record favorite = USER_DATA()["favorite_pid"]; favorite.present())
        preloadTexture(Preload::Set, fmt::format("image/document/live2d/{}/", utf8::slice(favorite.text(), 1, 3)),
                       {.subfolders = {"standby"}});
    gm().setViewWhenFree("mode_home");
}

void downloadTutorial() {
    bgm().loadPlay("sound/document/bgm/title.wav");
    networkFileDL(gm().visit(), DownloadKind::Tutorial, goHome);
}

void playOpening(const Reply&) {
    // Both outcomes go on to the download, so a story that cannot be played does not stop the
    // first run.
    makeADV(gm().visit(), openingStory, {.onEnd = downloadTutorial, .onUnavailable = downloadTutorial});
}

// Attached to the window's group, whose button handlers point back to this object.
class FirstRunWindow {
public:
    FirstRunWindow(Group window, std::function<void(bool)> onDecide)
        : window_(window), onDecide_(std::move(onDecide)) {}

    void open() {
        setImage(window_, "image/ui/menu_panel.png").sized(510, 296);
        newText(window_, "お使いの端末のおすすめ設定", {.size = 16, .color = accentColor}).at(0, -124);
        double y = -88;
        // With three rows, y is -88, -32 and 24, which leaves the note at 82 clear.
        for (const SettingRow& row : recommendSettings())
            addRow(newGroup(window_).at(0, std::exchange(y, y + 56)), row);
        newText(window_, "※設定はゲーム開始後でも「その他」「オプション」よりいつでも変更できます。",
                {.size = 10, .color = quietColor})
            .at(0, 82);
        makeGeneralButton(window_, "image/ui/btn_buy1.png", "決定", {.size = 14}).at(0, 116).onPress([this] {
            decide();
        });
    }

private:
    void addRow(Group group, const SettingRow& row) {
        newLabel(group, row.caption, 13, {-232, 0});
        newText(group, row.info, {.size = 9, .color = quietColor}).anchored(anchor::topLeft).at(-232, 10);
        std::vector<Button> buttons;
        // Placed from the right: x is 198, 125 and 52 for three choices, so the first one is the
        // rightmost.
        for (const Choice& choice : row.choices)
            buttons.push_back(makeGeneralButton(group, "image/ui/btn_buy1.png", choice.label, {.xScale = 0.38})
                                  .at(198 - 73.0 * buttons.size(), 10));
        // A second loop, because each handler copies the whole list of buttons and needs it
        // complete. The action is copied too, as the row does not outlive open().
        for (std::size_t index = 0; index < buttons.size(); ++index)
            buttons[index].onPress([this, buttons, index, apply = row.choices[index].apply] {
                // Set by any press, even on the choice that is already selected.
                changed_ = true;
                updateButtons(buttons, index);
                apply();
            });
        updateButtons(buttons, row.recommended);
    }

    void decide() const {
        window_.remove();
        reportPreferences();
        saveFirstRunState(gm().visit(), playOpening);
        if (onDecide_) onDecide_(changed_);
    }

    Group window_;
    std::function<void(bool)> onDecide_;
    bool changed_ = false;
};

} // namespace

void makeOptionSceneTuto(std::function<void(bool changedOption)> onDecide) {
    const Group window = openSceneWindow({.blurTint = std::nullopt, .backButton = false});
    window.attach<FirstRunWindow>(window, std::move(onDecide)).open();
}

} // namespace torva::menu
