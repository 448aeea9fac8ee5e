/*
 * Builds the title picture in layers, brings it in through timed tweens, and later breaks it up
 * again. The constructor makes the groups, the tap catcher and the layout before the steps that
 * animate them, because those steps read the stored handles. The catcher stays deaf until the logo
 * is sharp; dissolve then runs the pixel effect the other way under a growing veil.
 */
#include "scenes/title/title_view.hpp"

#include "core/game_state.hpp"
#include "core/music_player.hpp"
#include "core/settings.hpp"
#include "core/sound_player.hpp"
#include "platform/tween.hpp"
#include "scenes/title/help_menu.hpp"
#include "scenes/title/sandbox_tools.hpp"
#include "toolkit/label.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/particle.hpp"
#include "toolkit/press.hpp"

namespace torva::title {
namespace {

// The coarse end of the pixel effect: sharpenIn runs from 50 down to 1, pixelateAway from 1 up to
// 50.
constexpr double coarsestPixels = 50;
/// Unseen, but still touched.
constexpr double barelyThere = 0.02;

Shape newWhiteCover(Group parent) {
    return newRect(parent, 2 * screen::width, 2 * screen::height).at(screen::center).withAlpha(barelyThere);
}

// The effect is taken off once it reaches 1, and only then does onSharp run; an empty onSharp is
// skipped.
void sharpenIn(Image art, double time, double delay, Action onSharp = {}) {
    const auto done = [art, onSharp] {
        art.clearEffect();
        if (onSharp) onSharp();
    };
    art.withAlpha(0).setEffect(effect::pixelate(coarsestPixels));
    tween::to(art, {.time = time, .delay = delay, .alpha = 1, .effect = 1, .onComplete = done});
}

void pixelateAway(Image art, double delay) {
    tween::to(art.withEffect(effect::pixelate(1)), {.time = 1000, .delay = delay, .effect = coarsestPixels});
}

} // namespace

TitleView::TitleView(Group root, Action onStart) {
    const Group background = newGroup(root);
    const Group picture = newGroup(root);
    front_ = newGroup(root);

    // Made first in front_, so that the help button and the sandbox tools are added over it and
    // not under it.
    startCatcher_ = newWhiteCover(front_).named("start");
    Push(startCatcher_, std::move(onStart));
    setTouchFlag(startCatcher_, false);

    layout_ = loadUIData(picture, background, "scene_title");
    addStatic(picture);
    bringInArt();
    addPrompt();
    addVersion();
    addHelpButton(front_);
    if (setting().sandbox) {
        addServerSwitch(front_);
        addDebugPanel(front_);
    }
}

void TitleView::addStatic(Group picture) const {
    const Image noise = setImage(picture, "image/ui/bg/title_bg.png").at(screen::center);
    noise.withEffect(effect::noise()).filled(grey(0.3)).toBack();
    tween::to(noise, {.time = 500, .delay = 200, .alpha = 0});
}

void TitleView::bringInArt() const {
    const Emitter motes = newParticle(layout_.group("bgGroup"), "image/effect/W_home_bg/home_bg.json",
                                      "image/effect/W_home_bg/home_bg.png");
    motes.at(screen::center).hidden();
    // The logo is sharp at 400 + 200 = 600, and taps count from then on, well before the prompt
    // begins to fade in at 2500. The callback copies the handles it needs and does not hold this.
    sharpenIn(layout_.image("logo"), 200, 400, [motes, catcher = startCatcher_] {
        setTouchFlag(catcher, true);
        motes.setVisible(true);
        bgm().free();
        bgm().play("sound/document/bgm/title.mp3", 0);
    });
    sharpenIn(layout_.image("chara12"), 300, 350);
}

void TitleView::addPrompt() {
    prompt_ = setImage(layout_.group("logoGroup"), "image/ui/title/TAPtoStart.png");
    prompt_.at(layout_["logo"].x(), screen::centerY + 85).scaledBy(0.8).withAlpha(0.01);
    // The pulse starts only when the fade is done, at 2500 + 500 = 3000, so two tweens never pull
    // at the same alpha. showStartPrompt switches visibility instead and leaves the pulse alone.
    const auto pulse = [prompt = prompt_] { repeatMotionB(prompt, 1200, {.alpha = 0.2}); };
    tween::to(prompt_, {.time = 500, .delay = 2500, .alpha = 1, .onComplete = pulse});
}

void TitleView::addVersion() const {
    constexpr Color ink = rgb(50, 50, 50);
    std::string version = "ver " + setting().AppVersion;
    if (setting().sandbox) version += "[開発用]　接続先：" + selectedServerName();
    // Both labels go in before the ground is made, as its width is the group's right edge plus 8.
    const Group lines = newGroup(front_);
    newLabel(lines, version, 9, {8, 10}, ink);
    // The test against zero comes before the dereference; without a positive ID the label ends
    // after its heading.
    newLabel(lines, "ID：" + (UID() > 0 ? std::to_string(*UID()) : ""), 9, {8, 22}, ink);
    // The dark ink needs a light ground.
    newRect(lines, lines.boundsInParent().right + 8, 32).anchored(anchor::topLeft).withAlpha(0.7).toBack();
}

void TitleView::dissolve(Action onCovered) const {
    sound().play("sound/document/se/se_title.mp3");
    layout_["logo"].setRotation(0);
    pixelateAway(layout_.rootBg(), 0);
    pixelateAway(layout_.image("chara12"), 200);
    pixelateAway(layout_.image("logo"), 400);

    const Shape veil = newWhiteCover(front_);
    touchOff(veil);
    // The veil is full at 800, while the logo would go on breaking up until 400 + 1000 = 1400; the
    // rest of that happens unseen.
    tween::to(veil, {.time = 800, .alpha = 1, .onComplete = std::move(onCovered)});
}

} // namespace torva::title
