/*
 * Plays the reveal of a roll's results, one row at a time. newGachaMovie puts a root group on the
 * front layer and attaches a Reveal, whose play() builds the scene and leaves the rest to timers:
 * the animation reaches its flash frame, the flash brings out the icon, and only then does a tap
 * count. That tap starts a new Reveal for the next row, or ends the run if there is none. The skip
 * button ends it without waiting.
 */
#include "scenes/shop/gacha/reveal.hpp"

#include "core/layers.hpp"
#include "core/music_player.hpp"
#include "core/settings.hpp"
#include "core/sound_player.hpp"
#include "core/units.hpp"
#include "platform/clock.hpp"
#include "platform/tween.hpp"
#include "scenes/common/rewards/presentation.hpp"
#include "scenes/common/rewards/reward_kind.hpp"
#include "scenes/shop/gacha/result_art.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/movieclip.hpp"
#include "toolkit/press.hpp"

#include <fmt/format.h>

namespace torva::shop::gacha {
namespace {

constexpr std::string_view plainFrames = "image/effect/gacha_effect/";
constexpr std::string_view rareFrames = "image/effect/gacha_effect2/";
constexpr int topRarity = 4;
constexpr int impactFrame = 47;
constexpr int flashFrame = 55;
constexpr double firstRise = 20;
constexpr double flatness = 0.2;
constexpr Easing smooth = Easing::InOutQuad;

// A flattened, turning ring. Its y is added to 130, so the three stand at 70, 90 and 110. Without
// a wideScale it keeps its size and its slow turn. Tags must differ, because addRing cancels a
// ring's slow turn by its tag.
struct Ring {
    double y, scale, turnTime;
    std::optional<double> wideScale;
    double glowDelay;
    const char* tag;
};
constexpr Ring rings[] = {
    {-60, 0.18, 1800, 4.88, 1000, "rot"}, {-40, 0.3, 540, 2.18, 700, "rot2"}, {-20, 0.23, 1800, {}, 1500, "rot3"}};

// An avatar has a path of its own and is tested on the raw item_type first. Equipment and gems are
// drawn by their master's image_no, or as ITEM_STAMINA when that is missing; other kinds use their
// number directly.
std::string iconPathOf(const Record& row) {
    const Record no = drawnNumber(row);
    if (row["item_type"].is(static_cast<int>(RewardKind::Avatar)))
        return fmt::format("image/document/icon/icon_avatar_{}.png", no.text());
    const RewardKind kind = rewardKindOf(row["item_type"]);
    if (kind != RewardKind::Equip && kind != RewardKind::Gem) return itemIconPath(no);
    return itemIconPath(rewardMaster(kind, no)["image_no"].orElse(ITEM_STAMINA));
}

// Sets a new effect on each call, so the wing, which glows more than once, does not go on from the
// old one.
void glow(Node target, double delay = 0, Easing easing = smooth) {
    target.setEffect(effect::exposure());
    tween::to(target, {.time = 600, .delay = delay, .effect = 1, .easing = easing});
}

/// The showing of one result.
class Reveal {
public:
    Reveal(Group root, Owner owner, Record reply, int index, Action onEnd)
        : root_(root), owner_(std::move(owner)), reply_(std::move(reply)), index_(index), onEnd_(std::move(onEnd)) {}

    void play() {
        const Record row = reply_["getItemDatas"][index_];
        startSounds();
        addStage();
        for (const Ring& ring : rings)
            addRing(ring);
        // The callback queued here leads to icon_ and flash_, which are set only below. It waits
        // 1200 ms, so they are there in time.
        addAnimation(row["max_rare"].is(topRarity) ? rareFrames : plainFrames);
        icon_ = newGroup(root_).at(0, 10).hidden();
        repeatMotionB(setImage(icon_, iconPathOf(row)).scaledBy(0.7), 1000, {.y = -3});
        flash_ = newGroup(root_);
        newSkipButton(root_, {screen::centerX - 7, 25 - screen::centerY}, 1.2).onPress([this] { end(); });
    }

private:
    void startSounds() {
        bgm().loadPlay("sound/document/bgm/gachaBGM.mp3");
        const int loop = sound().play("sound/document/se/ormel_gacha_se4.mp3", {.loop = -1});
        // Removing the root is what stops the loop, so a tap to the next result and a skip both
        // end it.
        root_.onRemove([loop] { sound().stop(loop); });
        sound().play("sound/document/se/ormel_gacha_se3.mp3");
    }

    void addStage() {
        onTapped(newRect(root_, screen::width, screen::height).filled(black), [this] { moveOn(); });
        addGachaBackground(root_);
        wing_ = setImage(root_, "image/ui/gacha_wing.png").withEffect(effect::exposure());
        after(wing_, 1000, [wing = wing_] { pulseExposure(wing, 600, 1, 2); });
        tween::fadeOutAndRemove(newRect(root_, 2 * screen::width, 2 * screen::height).filled(black), 500);
        drift_ = newResultDrift(root_).scaledBy(0.22).at(0, 20).withAlpha(0);
        sparkle_ = newParticle(root_, "image/effect/gacha_result_effect/particle_texture.json",
                               "image/effect/gacha_result_effect/hanyo2.png")
                       .scaledBy(0.25)
                       .at(0, 10)
                       .withAlpha(0);
        // Only the first reveal shows the rise of 20. Later ones start at its end, so nothing
        // jumps between results: the second image moves from 27 to 7 once and then stands at 7.
        for (const Image rising : {wing_, setImage(root_, "image/ui/gacha_tex.png").at(0, 27)}) {
            if (index_ == 1)
                tween::by(rising, {.time = 800, .y = -firstRise});
            else
                rising.moveBy(0, -firstRise);
        }
    }

    void addRing(const Ring& ring) {
        // The group is flattened and the image inside it turns, so the ring spins within a steady
        // ellipse.
        const Group ellipse = newGroup(root_).at(0, 130 + ring.y).withScale(1.03, 1.03 * flatness);
        const Image image = setImage(ellipse, "image/ui/search_ring.png").scaledBy(ring.scale);
        repeatMotion(image, ring.turnTime, {.rotation = 360}, ring.tag);
        glow(image, ring.glowDelay, Easing::Linear);
        if (!ring.wideScale) return;

        // Drops the slow turn first, or two motions would turn the same image. The first ring goes
        // from 1800 ms a turn to 180.
        const auto spinFast = [image, tag = ring.tag] {
            tween::cancel(tag);
            repeatMotion(image, 180, {.rotation = 360}, tag);
        };
        // The height stays a fifth of the width: 4.88 by 0.976 when the first ring opens, 1 by 0.2
        // when it closes. The fast spin starts with the closing.
        tween::to(ellipse, {.time = 300, .delay = 400, .xScale = ring.wideScale, .yScale = *ring.wideScale * flatness});
        tween::to(ellipse, {.time = 300, .delay = 1400, .xScale = 1, .yScale = flatness, .onStart = spinFast});
    }

    void addAnimation(std::string_view frames) {
        animation_ = newAnim(root_, frames).withScale(2).hidden();
        after(animation_, 1200, [this] {
            animation_.shown(true).PlayFPS({.loop = 1,
                                            .frame = flashFrame,
                                            .soundframe = impactFrame,
                                            .sound = "sound/document/se/ormel_gacha_se2.mp3",
                                            .onFrame = [this] { flash(); }});
        });
    }

    void flash() {
        if (std::exchange(flashed_, true)) return;
        const Image disc =
            setImage(flash_, "image/ui/Circlewhite.png").scaledBy(0.2).withEffect(effect::gaussianBlur(512));
        // Two tweens share the disc. The end of its growth shows the icon and lets taps through;
        // the end of its fade clears the disc and the animation.
        tween::to(disc, {.scale = 25, .easing = smooth, .onComplete = [this] { showResult(); }});
        glow(wing_);
        tween::to(disc, {.time = 1000, .delay = 500, .alpha = 0, .easing = smooth, .onComplete = [this] {
                             flash_.removeChildren();
                             animation_.remove();
                             glow(wing_);
                         }});
    }

    void showResult() {
        icon_.setVisible(true);
        drift_.setAlpha(0.7);
        sparkle_.setAlpha(1);
        ready_ = true;
    }

    void moveOn() {
        if (!ready_) return;
        // Positions count from 1: after row 10 of 10, row 11 is absent and the run ends.
        if (reply_["getItemDatas"][index_ + 1].absent()) return end();
        // Has to come before the next movie starts, or it would also stop the tweens of that one.
        tween::cancelAll();
        // The next one starts first, so that the looping sound never pauses.
        newGachaMovie(owner_, reply_, index_ + 1, onEnd_);
        root_.remove();
    }

    void end() {
        tween::cancelAll();
        root_.remove();
        owner_.bind(onEnd_)();
    }

    Group root_;
    Owner owner_;
    Record reply_;
    int index_;
    Action onEnd_;

    Image wing_;
    Emitter drift_;
    Emitter sparkle_;
    Anim animation_;
    Group icon_;
    Group flash_;
    bool flashed_ = false;
    bool ready_ = false;
};

} // namespace

void preloadRevealFrames(Preload mode) {
    // This mode names both folders in one call, so the names must match plainFrames and
    // rareFrames. Other modes make a call for each folder.
    if (mode == Preload::Set) return preloadTexture(mode, "image/effect/", {{"gacha_effect", "gacha_effect2"}});
    for (const std::string_view frames : {plainFrames, rareFrames})
        preloadTexture(mode, frames);
}

void newGachaMovie(Owner owner, const Record& reply, int index, Action onEnd) {
    const Group root = newGroup(layers().now_front).at(screen::center);
    root.attach<Reveal>(root, std::move(owner), reply, index, std::move(onEnd)).play();
}

} // namespace torva::shop::gacha
