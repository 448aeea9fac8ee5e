/*
 * Lets the player set the music and effect volumes and stores them. makeOptionScene() opens the
 * window with one VolumeSlider per volume, each attached to its row. A drag or a step button
 * writes straight into the player's own volume through the reference in VolumeControl, then show()
 * redraws the knob, the fill and the percentage. Steps are saved at once, drags only on release,
 * and closing the window reports the preferences before it calls onClose.
 */
#include "scenes/menu/options_window.hpp"

#include "base/numbers.hpp"
#include "core/music_player.hpp"
#include "core/saved_files.hpp"
#include "core/sound_player.hpp"
#include "scenes/menu/requests.hpp"
#include "scenes/menu/window_parts.hpp"
#include "toolkit/gauge.hpp"
#include "toolkit/label.hpp"
#include "toolkit/press.hpp"

#include <cmath>
#include <fmt/format.h>

namespace torva::menu {
namespace {

constexpr double volumeSteps = 10;

struct VolumeControl {
    const char* caption;
    const char* file;
    // Refers to the player's own value, so copies of this struct still write to the same volume,
    // and the player must outlive the slider.
    double& volume;
    // Set for the music, which must be told of a change while it plays.
    bool heardAtOnce = false;
};

/// Silence and full volume each take a stretch of the track, so that they are easy to hit.
double volumeAt(double share) {
    // A share of 0.03 gives 0 and 0.97 gives 1, while 0.05 and 0.95 themselves pass unchanged.
    return share < 0.05 ? 0 : share > 0.95 ? 1 : share;
}

class VolumeSlider {
public:
    VolumeSlider(Group row, const VolumeControl& control, const OptionsLayout& layout)
        : control_(control), trackLength_(layout.trackLength) {
        const Image panel = setImage(row, "image/ui/option_row.png");
        panel.sized(layout.rowWidth, panel.getHeight());
        const Text caption = newLabel(row, control.caption, 14, {-trackLength_ / 2 - 34, -20});
        percentage_ = newLabel(row, "", 13, rightOf(caption, 8), accentColor);
        addStepButton(row, "minus", -1);
        addStepButton(row, "plus", 1);

        slider_ = newGroup(row).at(-trackLength_ / 2, 14).named(control.file);
        // A nearly invisible strip, 28 high, that gives the finger more to hit than the thin
        // track.
        newRect(slider_, trackLength_, 28).anchored(anchor::left).filled(black).withAlpha(0.01);
        const Image track = setImage(slider_, "image/ui/option_track.png").anchored(anchor::left);
        track.sized(trackLength_, track.getHeight());
        const Image fill = setImage(slider_, "image/ui/option_fill.png").anchored(anchor::left);
        fill_ = makeWipeGauge(fill.sized(trackLength_, fill.getHeight()), 0);
        knob_ = setImage(slider_, "image/ui/option_knob.png");
        // The comma runs touch() and then returns true, which marks the event as handled.
        slider_.onTouch([this](const TouchEvent& event) { return touch(event), true; });
        show(control.volume);
    }

private:
    /// The marks at the track's ends move the volume a tenth at a time, for a finger too large for the knob.
    void addStepButton(Group row, const char* name, int direction) {
        // The button's centre stands 26 beyond the track's end: at 151 either way for a track of
        // 250, at 116 for one of 180.
        const Group button =
            newGroup(row).at(direction * (trackLength_ / 2 + 26), 14).named(fmt::format("{}_{}", control_.file, name));
        newRect(button, 40, 40).filled(black).withAlpha(0.01);
        setImage(button, fmt::format("image/ui/option_{}.png", name));
        Push(button, [this, direction] { step(direction); });
    }

    void step(int direction) {
        // Rounds to a whole tenth before stepping: from 0.47 the plus gives 0.6 and the minus 0.4.
        // At full volume the plus gives 11 tenths, which the clamp brings back to 10.
        const double tenths = std::round(control_.volume * volumeSteps) + direction;
        control_.volume = std::clamp(tenths, 0.0, volumeSteps) / volumeSteps;
        if (control_.heardAtOnce) bgm().volchange(control_.volume);
        dataSaveSys(control_.file, formatNumber(control_.volume));
        show(control_.volume);
    }

    void touch(const TouchEvent& event) {
        // Touching down only takes the focus, so a tap without a move leaves the volume as it was.
        // Later events count only after such a start, and the release saves what the last move
        // set.
        if (event.phase == TouchPhase::Began) {
            dragging_ = true;
            slider_.takeFocus();
        } else if (dragging_ && event.released()) {
            dragging_ = false;
            dataSaveSys(control_.file, formatNumber(control_.volume));
            releaseFocus();
        } else if (dragging_) {
            // The slider's origin is the track's left end, so 100 along a track of 250 is 0.4;
            // beyond the ends the share stays at 0 or 1.
            dragTo(std::clamp(slider_.contentToLocal(event.position).x / trackLength_, 0.0, 1.0));
        }
    }

    void dragTo(double share) {
        control_.volume = volumeAt(share);
        if (control_.heardAtOnce) bgm().volchange(control_.volume);
        // Shows the finger's share, not the volume, so the knob follows the finger even where the
        // volume has snapped: at 0.97 it stands short of the end and reads 100%.
        show(share);
    }

    void show(double share) const {
        knob_.setX(share * trackLength_);
        fill_.setProgress(share);
        percentage_.setText(fmt::format("({}%)", floorToInt(control_.volume * 100)));
    }

    VolumeControl control_;
    double trackLength_;
    Text percentage_;
    Group slider_;
    WipeGauge fill_;
    Image knob_;
    bool dragging_ = false;
};

void addVolumeRow(Group window, double y, const VolumeControl& control, const OptionsLayout& layout) {
    const Group row = newGroup(window).at(0, y);
    row.attach<VolumeSlider>(row, control, layout);
}

} // namespace

void makeOptionScene(std::function<void(bool changedOption)> onClose, const OptionsLayout& layout) {
    const auto report = [onClose = std::move(onClose)] {
        reportPreferences();
        if (onClose) onClose(false);
    };
    const FullScreenWindow window = openFullScreenWindow({.fadeIn = 150, .startAlpha = 0.2, .onClosed = report});
    addWindowTitle(window, "オプション");
    addVolumeRow(window, -50, {"BGM", "bgmVol", bgm().volume, true}, layout);
    addVolumeRow(window, 45, {"SE/VOICE　　", "seVol", sound().volume}, layout);
}

} // namespace torva::menu
