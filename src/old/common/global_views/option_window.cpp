/*
 * Builds a popup with two on/off switches that work directly on the volumes held by the music
 * player and the sound player. A press turns the volume over, saves it, and redraws the switch
 * from the new value, so the caption follows the player and keeps no state of its own.
 */
#include "old/common/global_views/option_window.hpp"

#include "core/music_player.hpp"
#include "core/saved_files.hpp"
#include "core/sound_player.hpp"
#include "old/common/frame/popup.hpp"
#include "toolkit/button.hpp"
#include "toolkit/press.hpp"
#include "toolkit/text.hpp"

#include <fmt/format.h>

namespace torva::old {
namespace {

constexpr double rowX = -60;
constexpr double switchX = 50;
constexpr double switchScale = 0.8 * 0.5;

// Any volume above 0 counts as on, so 0.3 reads ON.
void showSwitch(Button button, double volume) {
    if (volume > 0) {
        button.setText("ON");
        button.resetEffect();
    } else {
        button.setText("OFF");
        button.changeEffect();
    }
}

/// Turns the volume over between 0 and 1, saves it, and gives the new one.
double toggleVolume(double& volume, std::string_view file) {
    // A level in between is lost: 0.3 goes to 0, and the next press gives 1. The cast below is
    // exact because the value is then 0 or 1.
    volume = volume > 0 ? 0 : 1;
    dataSaveSys(file, fmt::format("{}", static_cast<int>(volume)));
    return volume;
}

Button addSwitchRow(Group popup, std::string_view caption, double y, double volume) {
    _drawText(popup, caption, {.size = 18, .outline = outlineFull}).at(rowX, y);
    const Button button = makeGeneralButton(popup, "image/ui/button/generic_m2.png", "ON",
                                            {.size = 14, .xScale = switchScale, .yScale = switchScale})
                              .at(switchX, y);
    // Corrects the "ON" the button is built with when the volume is 0.
    showSwitch(button, volume);
    return button;
}

} // namespace

Group makeOptionWindow() {
    const Popup popup = makePopupWindow({.height = 150, .closeMode = CloseMode::CornerButton});
    const Button title = makeGeneralButton(popup, "image/ui/window/window_title.png", "オプション",
                                           {.size = 13, .xScale = switchScale, .yScale = switchScale})
                             .at(0, -80);
    touchOff(title);
    const Button music = addSwitchRow(popup, "BGM", -20, bgm().volume);
    music.onPress([music] {
        const double volume = toggleVolume(bgm().volume, "bgmVol");
        // The music player is also told of the change through a call; the effects switch below
        // changes the field alone.
        bgm().volchange(volume);
        showSwitch(music, volume);
    });
    const Button effects = addSwitchRow(popup, "SE/ボイス", 20, sound().volume);
    effects.onPress([effects] { showSwitch(effects, toggleVolume(sound().volume, "seVol")); });
    return popup;
}

} // namespace torva::old
