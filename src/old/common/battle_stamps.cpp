/*
 * Runs the stamp picker of the battle screen and plays two timed overlays, a sent stamp and the
 * wave banner. One `StampState` per run holds the last button, the current picker and the flags
 * that button and stamps obey. A press on the button either builds a picker through
 * `createStampWindow` and slides it in with `startWindow`, or sends it out through `exitFunc`,
 * which resets the state when its tween ends. A press on a stamp reaches the callback that was
 * given to `newStampButton`. The wave banner closes the picker before it plays.
 */
#include "old/common/battle_stamps.hpp"

#include "core/layers.hpp"
#include "old/common/lateral_scroller.hpp"
#include "platform/clock.hpp"
#include "platform/runtime.hpp"
#include "platform/tween.hpp"
#include "toolkit/press.hpp"
#include "toolkit/text.hpp"

namespace torva::old {
namespace {

constexpr Point buttonHome{300, 370};
// The button's x while the picker is open, and also the picker body's offset, so the two move
// together when it changes.
constexpr double buttonOpenX = 22;
constexpr double slideMs = 200;
constexpr double stampPauseMs = 250;
constexpr double sentWidth = 60;

// `leaving` is true from the start of the slide out until its tween completes. During that time
// `stampGroup` is still alive, so both have to be read to tell an open picker from a closing one.
struct StampState {
    Image button;
    Group stampGroup;
    bool leaving = false;
    bool moveTrans = false;
};

StampState& stamps() {
    return perRun<StampState>();
}

/// The picker's row: the background that swallows, the strip of stamps under its mask, and the drag area over it.
class StampPicker {
public:
    StampPicker(Group root, double rowY, OnStamp onStamp) : root_(root), onStamp_(std::move(onStamp)) {
        body_ = newGroup(root_).at(buttonOpenX, 0);
        const Image bg = setImage(body_, "image/ui/stamp/bg.png").scaledBy(0.5).at(screen::size().width / 2, rowY);
        touchOff(bg);
        const double stampSize = bg.getHeight() - 10;
        const Group host = newGroup(body_);
        // The strip stands at x 0 within a holder at the centre: 0 is the largest x that the scroller lets it take.
        const Group strip = newGroup(newGroup(host).at(bg.x(), rowY));
        int index = 1;
        for (const std::string& name : stampNames())
            addStamp(strip, name, stampSize, index++, bg.getWidth());
        // The mask is 15 narrower than the background, 7.5 on each side, and just as high.
        host.setClip({bg.x() - (bg.getWidth() - 15) / 2, rowY - bg.getHeight() / 2, bg.x() + (bg.getWidth() - 15) / 2,
                      rowY + bg.getHeight() / 2});
        const Shape area = newRect(body_, 300, 80).at(bg.x(), rowY).withAlpha(0.01);
        // Measured after the loop has filled the strip, since the scroll limit depends on it. With
        // a screen 320 wide, a strip of 1500 and stamps of 50, the limit is 320 - 1500 - 50 - 40 =
        // -1270.
        const double stripWidth = strip.width();
        setScrollLateral(area, strip, screen::size().width - stripWidth - stampSize - 40);
        setBodyVisible(false);
    }

    void setBodyVisible(bool visible) const { body_.setVisible(visible); }

    void addStamp(Group strip, const std::string& name, double size, int index, double bgWidth) {
        // The index starts at 1, and x counts from the middle of the background. With a size of 40
        // and a background 300 wide, the first stamp stands at 48 - 150 - 10 = -112 and the second
        // at -64.
        const Image stamp =
            setImage(strip, stampPicture(name)).at((size + 8) * index - bgWidth / 2 - 10, 0).named(name);
        stamp.sized(size, size);
        Push(stamp, [this, stamp, name] {
            // Null until the stamp's first press attaches the flag, hence the test of the pointer
            // before its value. The flag sits on the stamp itself, so the pause holds back repeats
            // of this stamp and leaves the others free.
            auto* paused = stamp.attached<bool>();
            if (moveTransFlag() || stamps().leaving || (paused && *paused)) return;
            stamp.attach<bool>(true);
            after(stamp, stampPauseMs, [stamp] { stamp.attach<bool>(false); });
            if (onStamp_) onStamp_(name);
        });
    }

    Group body_;

private:
    Group root_;
    OnStamp onStamp_;
};

// The root does the sliding while the body inside it stays hidden; the body is shown only when the
// tween completes.
void startWindow(Group root) {
    root.setX(screen::size().width);
    tween::to(root, {.time = slideMs, .x = 0, .easing = Easing::OutExpo, .onComplete = [root] {
                         if (auto* picker = root.attached<StampPicker>()) picker->setBodyVisible(true);
                     }});
}

// A call during a running slide returns at once and drops its `done`. Otherwise `done` runs last,
// with the root removed and `leaving` false again.
void exitFunc(Group root, Action done) {
    if (stamps().leaving) return;
    stamps().leaving = true;
    tween::to(root, {.time = slideMs, .x = screen::size().width, .easing = Easing::OutExpo, .onComplete = [root, done] {
                         root.remove();
                         stamps().leaving = false;
                         if (done) done();
                     }});
}

void closeButtonPicker(Image button) {
    StampState& state = stamps();
    tween::to(button, {.time = slideMs, .x = buttonHome.x, .easing = Easing::OutExpo});
    const Group picker = state.stampGroup;
    exitFunc(picker, [] { stamps().stampGroup = {}; });
}

void openButtonPicker(Image button, const OnStamp& onStamp) {
    StampState& state = stamps();
    // A picker that is still sliding out may be there. It is removed, and `leaving` is cleared by
    // hand, because a flag left true would block the stamps of the new picker and its next close.
    state.stampGroup.remove();
    state.leaving = false;
    state.stampGroup = createStampWindow(button, onStamp);
    tween::to(button, {.time = slideMs, .x = buttonOpenX, .easing = Easing::OutExpo});
    startWindow(state.stampGroup);
}

} // namespace

// Builds the picker without filing it in the state or starting its slide; `openButtonPicker` does
// both. A dead button gives the height 370, the same as the button's home.
Group createStampWindow(Image button, OnStamp onStamp) {
    const Group root = newGroup(layers().button_ui);
    root.attach<StampPicker>(root, button.alive() ? button.y() : 370.0, std::move(onStamp));
    return root;
}

// Built on the first call and kept. The numbers have two digits, so 3 gives "chara03".
const std::vector<std::string>& stampNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list{"yoro", "thanks", "yabai", "ikuzo", "yatta"};
        for (int n = 1; n <= 24; ++n)
            list.push_back(fmt::format("chara{:02}", n));
        return list;
    }();
    return names;
}

std::string stampPicture(std::string_view name) {
    return fmt::format("image/stamp/{}.png", name);
}

// A reference into the shared state, so the caller sets the flag by assigning to the result.
bool& moveTransFlag() {
    return stamps().moveTrans;
}

Image newStampButton(Group parent, OnStamp onStamp) {
    const Image button = setImage(parent, "image/ui/stamp/stamp.png").at(buttonHome);
    Push(button, [button, onStamp = std::move(onStamp)] {
        // Looked up at the press, not when the button is made. A press while the picker slides out
        // counts as opening and builds a new one.
        const Group picker = stamps().stampGroup;
        if (picker.alive() && picker.alpha() > 0 && !stamps().leaving)
            closeButtonPicker(button);
        else
            openButtonPicker(button, onStamp);
    });
    stamps().button = button;
    return button;
}

bool stampWindowOpen() {
    return stamps().stampGroup.alive() && !stamps().leaving;
}

void closeStampWindow() {
    const Image button = stamps().button;
    if (!button.alive() || !stamps().stampGroup.alive()) return;
    closeButtonPicker(button);
}

Image drawStamp(Group parent, std::optional<Point> position, std::string_view name) {
    if (!position || name.empty()) return {};
    const Image stamp = setImage(parent, stampPicture(name)).at(position->x, position->y - 5);
    // Read before any scaling. A picture 120 wide gives 60 / 120 = 0.5, so the stamp starts at
    // 0.4, grows to 0.5 and fades out at 0.475. A width of 0 falls back to 1 instead of dividing
    // by it.
    const double scale = stamp.width() > 0 ? sentWidth / stamp.width() : 1;
    stamp.setScale(scale * 0.8);
    stamp.setAlpha(0);
    stamp.setY(position->y + 10);
    tween::to(stamp, {.time = 300, .y = position->y - 5, .scale = scale, .alpha = 1, .easing = Easing::OutBack});
    // Starts at 1800 ms, well after the first tween has ended at 300, and removes the stamp at
    // 2100.
    tween::to(stamp, {.time = 300, .delay = 1800, .scale = scale * 0.95, .alpha = 0, .onComplete = [stamp] {
                          stamp.remove();
                      }});
    return stamp;
}

std::string waveLabel(int wave, int lastWave) {
    return wave == lastWave ? std::string("FINAL WAVE") : fmt::format("WAVE {}", wave);
}

void waveStartEffect(int wave, int lastWave) {
    const Group group = newGroup(layers().front_ui);
    closeStampWindow();
    const Size shape = screen::size();
    const Shape band = newRect(group, shape.width * 2, 30)
                           .filled(rgb(33, 40, 37))
                           .stroked(2, rgb(164, 164, 164))
                           .at(shape.width + 20, shape.height + 10)
                           .rotated(-30)
                           .withAlpha(0);
    band.setYScale(0);
    const Text label = _drawText(group, waveLabel(wave, lastWave), {.size = 26, .outline = rgb(231, 28, 0)})
                           .at(-40, 155)
                           .rotated(-30)
                           .withAlpha(0);
    // The stages join without a gap: the band enters from 250 to 450 ms, swells until 1050 and
    // fades until 1350. The label enters from 380 and meets the band at 450. A changed time has to
    // be carried through the later delays and the removal at 1350.
    tween::to(band,
              {.time = 200, .delay = 250, .x = 80, .y = 80, .yScale = 1, .alpha = 0.95, .easing = Easing::OutCirc});
    // The band is 30 high, so this scale makes it 40, and the last one 60.
    tween::to(band, {.time = 600, .delay = 450, .yScale = 40.0 / 30});
    tween::to(band, {.time = 300, .delay = 1050, .yScale = 2, .alpha = 0, .easing = Easing::OutCirc});
    tween::to(label, {.time = 70, .delay = 380, .x = 90, .y = 75, .alpha = 0.95, .easing = Easing::OutCirc});
    tween::to(label, {.time = 600, .delay = 450, .x = 95, .y = 72});
    tween::to(label, {.time = 300, .delay = 1050, .x = 200, .y = 5, .alpha = 0, .easing = Easing::OutCirc});
    after(group, 1350, [group] { group.remove(); });
}

} // namespace torva::old
