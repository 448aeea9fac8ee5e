/*
 * Plays a timed, full-screen presentation of one character and then runs a callback. `play` builds
 * the layers at once, and each layer waits for its moment through delays in milliseconds counted
 * from that common start: skill text from 1000, art from 4500, bands from 4700, exit from 9000.
 * The automatic exit and the skip button both lead to `end`, which stops pending steps, waits for
 * the fade and removes the root. The reveal is attached to its root group, and the root of the
 * running reveal is remembered so that the next one can replace it.
 */
#include "scenes/common/rewards/special_reveal.hpp"

#include "core/game_state.hpp"
#include "core/settings.hpp"
#include "core/sound_player.hpp"
#include "platform/clock.hpp"
#include "platform/runtime.hpp"
#include "platform/tween.hpp"
#include "scenes/common/rewards/presentation.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/image.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/press.hpp"
#include "toolkit/text.hpp"

#include <fmt/format.h>

namespace torva {
namespace {

// Marks the tweens that `end` cancels. A tween without it goes on during the closing fade.
constexpr const char* tag = "newGachaEffectSP";
constexpr int highRank = 3;
// The burst starts together with the art. A change here also needs a look at the bands' delays of
// 4700 and 4800, which are written out separately.
constexpr double artTime = 4500;
constexpr double exitTime = 9000;
constexpr double endingTime = 500;

struct RunningReveal {
    Group root;
};

void playEffect(std::string_view name) {
    sound().play(fmt::format("sound/document/se/{}.wav", name));
}

class SpecialReveal {
public:
    // `rank_` is read from `chara_`, so `chara_` must stay declared before it: members are
    // initialized in the order of their declaration.
    SpecialReveal(Group root, int charaNo, Action onEnd)
        : root_(root), no_(charaNo), chara_(_getMaster("chara_master", charaNo)), rank_(chara_["rank"].integer()),
          onEnd_(std::move(onEnd)) {}

    // The order of these calls is the order in which the layers join the root, with the backdrop
    // first and the bottom band after the art.
    void play() {
        addBackdrop();
        if (rank_ >= highRank) addHighRankSparkle();
        addRings();
        addSkillLine();
        addSkillLineParticle();
        addTopBand();
        addBurst();
        addArt();
        addBottomBand();
        after(steps_, 2500, [this] { addSkipButton(); });
        // The root fades from 9000 to 9300, and `end` then waits another 500 before the callback,
        // so an unskipped reveal takes about 9.8 seconds.
        tween::to(root_, {.time = 300, .delay = exitTime, .alpha = 0, .tag = tag, .onComplete = [this] { end(); }});
    }

private:
    void playVoice(std::string_view line) const {
        sound().play(fmt::format("sound/document/voice/{0}/{0}_{1}.mp3", no_, line));
    }

    void addBackdrop() {
        const Shape backdrop = newRect(root_, 1.5 * screen::size().width, 1.5 * screen::size().height)
                                   .at(screen::middle())
                                   .filled({0, 0.07, 0.1});
        // The layer covers the screen beneath, so neither touches nor the back key should act on
        // what lies behind it.
        touchOff(backdrop);
        // Until the skip shows.
        holdBackKey(backdrop);
        tween::from(backdrop, {.time = 500, .alpha = 0.1, .tag = tag});
        after(root_, 500, [] { playEffect("gachaSE08"); });
        after(steps_, 500, [this] { playVoice("Skill"); });
    }

    void addHighRankSparkle() {
        const Emitter sparkle = newFolderParticle(root_, "gahcaresult4").at(screen::middle()).withAlpha(0);
        tween::to(sparkle, {.time = 500, .delay = 3000, .alpha = 1, .onStart = [] { playEffect("gachaSESSR1"); }});
    }

    void addRings() {
        struct Ring {
            double scale, period, turn;
        };
        const Group rings = newGroup(root_).at(screen::middle()).withScale(2.4).withAlpha(0);
        // The middle ring turns against the other two. Each ring's scale is multiplied by the
        // group's, so the smallest begins at 0.2 * 2.4 = 0.48 of its picture.
        for (const Ring& ring : {Ring{0.2, 12500, 360}, Ring{0.3, 6500, -360}, Ring{0.4, 7500, 360}})
            repeatMotion(setImage(rings, "image/ui/search_ring.png").scaledBy(ring.scale), ring.period,
                         {.rotation = ring.turn});
        tween::to(rings, {.time = 600, .delay = 2000, .scale = 2.2, .alpha = 0.6});
    }

    void addSkillLine() {
        constexpr double maskSide = 100;
        const Group line = newGroup(root_).at(screen::middle().x - 5, screen::middle().y).withAlpha(0);
        const Text text = newText(line, chara_["skill_text"].text(), {.size = 20, .outline = fontColor});
        // The mask picture is `maskSide` wide and high, so it is stretched to the text's size: a
        // text 240 wide gives a horizontal factor of 2.4. Sliding it from -150 to 0 uncovers the
        // text.
        const auto slideMask = [line, size = Size{text.getWidth(), text.getHeight()}](double x) {
            line.setMask({"image/mask/mask_100.png", {x, 0}, size.width / maskSide, size.height / maskSide});
        };
        tween::value(line, -150, 0, {.time = 800, .delay = 1000}, slideMask);
        tween::to(line, {.time = 800, .delay = 1000, .alpha = 1});
        tween::by(line, {.time = 4000, .delay = 1000, .x = 20});
        // The text is gone at 3500 + 1000 = 4500, just as the art begins to come in.
        tween::to(line, {.time = 1000, .delay = 3500, .alpha = 0});
    }

    void addSkillLineParticle() {
        const Emitter spark =
            newParticle(root_, "image/effect/gahcaresult1/result1.json", "image/effect/gahcaresult1/result1.png")
                .at(160, screen::middle().y);
        // Kept still until its tween starts at 1000, so that the spark travels during the same 800
        // milliseconds in which the text is uncovered.
        spark.stop();
        tween::to(spark, {.time = 800, .delay = 1000, .x = 400, .tag = tag, .onStart = [spark] { spark.start(); }});
        tween::to(spark,
                  {.time = 500, .delay = 1700, .alpha = 0, .tag = tag, .onComplete = [spark] { spark.remove(); }});
    }

    /// A band that slides in from one side and flies off to the other: `side` is -1 for the top one.
    Group addBand(double side) {
        // For the top band, with `side` -1, this gives x 600 and a y 280 above the middle; it
        // later leaves towards the left and up. The bottom band mirrors all of this.
        const Group band = newGroup(root_).at(-600 * side, screen::middle().y + 280 * side).rotated(15).withAlpha(0);
        tween::to(band, {.time = 150, .delay = 4700, .x = screen::middle().x, .alpha = 1, .easing = Easing::OutCubic});
        tween::to(band, {.time = 200,
                         .delay = exitTime,
                         .x = screen::middle().x + 300 * side,
                         .y = band.y() + 200 * side,
                         .rotation = -90,
                         .alpha = 0});
        return band;
    }

    void addTopBand() { setImage(addBand(-1), "image/ui/gacha_base.png").scaledBy(2.5, -2.5).at(20, 0).withAlpha(0.8); }

    void addBottomBand() {
        const Group band = addBand(1);
        setImage(band, "image/ui/gacha_base.png").scaledBy(2.5, 2).at(-30, 0);
        const Text name = newText(band, chara_["name"].text(), {.size = 50, .outline = rgb(21, 145, 245)})
                              .anchored(anchor::bottomLeft)
                              .at(-400, -150)
                              .withAlpha(0);
        // The name's left edge is its anchor, so ending at 80 minus half its width centers it on x
        // 80 of the band: a name 300 wide heads for -70. The drift starts at 5100 and would last
        // until 13100, so the name is still moving when the band leaves.
        const auto drift = [name] { tween::to(name, {.time = 8000, .x = 80 - name.getWidth() / 2}); };
        tween::to(name, {.time = 300, .delay = 4800, .x = -220, .alpha = 1, .tag = tag, .onComplete = drift});
    }

    void addBurst() {
        const Emitter burst =
            newFolderParticle(root_, rank_ < 2 ? "gahcaresult2" : "gahcaresult3").at(screen::middle()).withAlpha(0);
        tween::to(burst, {.time = 500, .delay = artTime, .alpha = 1});
    }

    void addArt() {
        const Record place = chara_["gacha_pos"];
        // The fields of `gacha_pos` are read from index 1: x, y and then the scale, each with its
        // own fallback.
        const Point rest{place[1].number(screen::middle().x - 10), place[2].number(screen::middle().y)};
        // The exit moves this holder and not the art. The drift that `arrive` starts at 4900 lasts
        // until 9350, so from 9000 on two tweens would otherwise compete for the art's x.
        const Group holder = newGroup(root_);
        const Image art = setImage(holder, fmt::format("image/document/chara/chr_{}.png", no_))
                              .withScale(place[3].number(0.55))
                              .at(-200, rest.y - 10)
                              .withAlpha(0);
        tween::to(art, {.time = 400,
                        .delay = artTime,
                        .x = rest.x,
                        .y = rest.y,
                        .alpha = 1,
                        .easing = Easing::OutCubic,
                        .tag = tag,
                        .onComplete = [this, art] { arrive(art); }});
        tween::to(holder, {.time = 200, .delay = exitTime, .x = 120, .alpha = 0});
    }

    // Runs when the art has reached its place. Its tween carries the tag, so a skip before that
    // moment also drops these sounds.
    void arrive(Image art) {
        tween::by(art, {.time = 4450, .x = 50});
        playVoice("Gacha");
        playEffect("gachaSE07");
        if (rank_ >= highRank) playEffect("gachaSESSR2");
        if (rank_ == highRank)
            tween::from(newFolderParticle(root_, "gahcaresult5").at(screen::middle()).scaledBy(1.2),
                        {.time = 200, .alpha = 0});
    }

    void addSkipButton() {
        newSkipButton(root_, {screen::size().width - 10, 25}).onPress([this] {
            // Untagged, so that the cancelling in `end` spares it. It lasts `endingTime`, the same
            // time that `end` waits before it removes the root.
            tween::to(root_, {.time = endingTime, .alpha = 0});
            end();
        });
    }

    void end() {
        // `steps_` doubles as the mark of a running reveal. A second press of the skip button
        // finds it ended and returns here, so the callback is not scheduled twice.
        if (!steps_.alive()) return;
        steps_.end();
        tween::cancel(tag);
        // Hung on the root, as a timer on `steps_` would no longer fire.
        after(root_, endingTime, [this] {
            root_.remove();
            onEnd_();
        });
    }

    Group root_;
    int no_;
    Record chara_;
    int rank_;
    Action onEnd_;
    Lifetime steps_; ///< Of the timers that a skip drops.
};

} // namespace

void newGachaEffectSP(Owner owner, int charaNo, Action onEnd) {
    // Takes the remembered root by way of `replacePresentation`, which puts a new one in its
    // place.
    const Group root = replacePresentation(perRun<RunningReveal>().root);
    // The timers and tweens capture `this`, so the reveal is tied to the group that they run on.
    root.attach<SpecialReveal>(root, charaNo, owner.bind(std::move(onEnd))).play();
}

} // namespace torva
