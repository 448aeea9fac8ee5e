/*
 * Plays the level-up presentation and takes the new values into the earlier account without
 * waiting for it to end. The view is attached to its own group on the front message layer, and its
 * timers belong to that group or to its rows. Several sequences run side by side from `build`: the
 * frame and the band fly in, the rows appear one after another, and bursts of sparks repeat while
 * the group lives. The band's last tween starts the looping effects, and a tap or the back button
 * closes the view once `closable_` is set.
 */
#include "old/common/level_up_view.hpp"

#include "core/earlier_words.hpp"
#include "core/layers.hpp"
#include "core/sound_player.hpp"
#include "old/common/draw_text.hpp"
#include "old/common/frame/top_values.hpp"
#include "platform/clock.hpp"
#include "platform/display.hpp"
#include "platform/runtime.hpp"
#include "platform/tween.hpp"
#include "toolkit/back_button.hpp"
#include "toolkit/image.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/press.hpp"

#include <cmath>
#include <numbers>

namespace torva::old {
namespace {

// The y of the first row; with the step below, the three rows stand at 208, 236 and 264.
constexpr double rowsTop = 208;
constexpr double rowStep = 28;
// Counted from one burst's start to the next. Sparks fly for 500 ms, so neighbouring bursts
// overlap for 100.
constexpr double burstEveryMs = 400;

struct LevelUpState {
    EarlierValue unitLevel;
};

struct Row {
    std::string label;
    Record before;
    Record after;
};

class LevelUpView {
public:
    explicit LevelUpView(Group view) : view_(view) {}

    // In time from the call: rows show at 500 to 700 ms, the band comes to rest after about 740,
    // sparks start at 1200 and closing is allowed from 1400.
    void build(const Record& levelUp) {
        addBackdrop();
        // The effect images take their places relative to this group's position. The rows and
        // sparks go straight into `view_` and use its coordinates.
        content_ = newGroup(view_).at(160, 240);
        const Image frame = effectImage("frame.png", {0, 40}, 0.1, 0.2);
        // The order matters, as `loopEffects` picks the images by index: the first two turn, the
        // last two change scale and alpha. They start with alpha 0 and stay hidden until then.
        for (const char* effect : {"e03.png", "e04.png", "e02.png", "e01.png"})
            effects_.push_back(effectImage(effect, {0, -90}, 0.5, 0));
        const Image band = effectImage("obi.png", {0, 20}, 0.1, 0.2);
        band.setRotation(-10);
        playFrame(frame);
        playBand(band);
        addRows({{getWord("teamlv"), levelUp["bLv"], levelUp["aLv"]},
                 {"最大" + getWord("stamina"), levelUp["bStaminaMax"], levelUp["aStaminaMax"]},
                 {"装備の最大熟練Lv", levelUp["bUnitLv"], levelUp["aUnitLv"]}});
        after(view_, levelUpClosableMs, [this] { closable_ = true; });
        after(view_, 1200, [this] { burst(); });
    }

private:
    void addBackdrop() {
        const Size size = screen::size();
        const Shape backdrop = newRect(view_, size.width, size.height)
                                   .at(size.width / 2, size.height / 2)
                                   .filled(rgb(10, 10, 10))
                                   .withAlpha(200.0 / 255);
        // An early tap is dropped and not remembered, so the player has to tap again once closing
        // is allowed.
        const Action close = [this] {
            if (!closable_) return;
            sound().play("sound/click.wav");
            view_.remove();
        };
        onTappedOrBack(backdrop, close);
    }

    Image effectImage(std::string_view name, Point at, double scale, double alpha) {
        return setImage(content_, "image/lvup/" + std::string(name)).at(at).withScale(scale).withAlpha(alpha);
    }

    // Grows the frame past its final size, to 0.55, and then lets it settle at 0.5.
    static void playFrame(Image frame) {
        tween::to(frame,
                  {.time = 300, .y = -10, .scale = 0.55, .alpha = 1, .easing = Easing::InQuart, .onComplete = [frame] {
                       tween::to(frame, {.time = 200, .scale = 0.5, .easing = Easing::OutQuart});
                   }});
    }

    // Three tweens in a chain, each started by the end of the one before: 300, 280 and 160 ms. The
    // band rises from y 20 to -80 while its tilt goes from -10 to 5 and then to 0.
    void playBand(Image band) {
        tween::to(band, {.time = 300, .y = -40, .alpha = 1, .easing = Easing::InQuart, .onComplete = [this, band] {
                             tween::to(band, {.time = 280,
                                              .y = -80,
                                              .scale = 0.55,
                                              .rotation = 5,
                                              .easing = Easing::OutCubic,
                                              .onComplete = [this, band] {
                                                  tween::to(band, {.time = 160,
                                                                   .scale = 0.5,
                                                                   .rotation = 0,
                                                                   .easing = Easing::InCubic,
                                                                   .onComplete = [this] { loopEffects(); }});
                                              }});
                         }});
    }

    // Needs the four images that `build` puts in `effects_` before it starts the band.
    void loopEffects() {
        for (const Image& effect : effects_)
            effect.setAlpha(1);
        // Two full turns in opposite directions, both in 1500 ms.
        repeatMotion(effects_[0], 1500, {.rotation = 360});
        repeatMotion(effects_[1], 1500, {.rotation = -360});
        repeatMotionB(effects_[2], 1000, {.scale = 0.7, .alpha = 0.9});
        repeatMotionB(effects_[3], 500, {.scale = 0.7, .alpha = 0.9});
    }

    void addRows(const std::vector<Row>& rows) {
        for (std::size_t n = 0; n < rows.size(); ++n) {
            // The row is built complete but transparent, so its label, values and arrow appear
            // together.
            const Group row = newGroup(view_).withAlpha(0);
            const double y = rowsTop + rowStep * static_cast<double>(n);
            drawText(row, rows[n].label, {.size = 12, .outline = Outline::Standard}).anchored(anchor::left).at(60, y);
            drawText(row, rows[n].before, {.size = 12, .outline = Outline::Standard}).at(185, y);
            setImage(row, "image/ui/general/arrow.png").at(215, y).withScale(0.25, 0.15);
            drawText(row, rows[n].after, {.size = 12, .outline = Outline::Standard}).at(245, y);
            // Row 0 shows at 500 ms, row 1 at 600 and row 2 at 700.
            after(row, 500 + 100 * static_cast<double>(n), [row] { row.setAlpha(1); });
        }
    }

    // Throws ten sparks from about one point, then books the next burst itself.
    void burst() {
        // Ends the chain once the view has been removed; otherwise sparks would be added to a
        // group that is gone.
        if (!view_.alive()) return;
        Random& random = chance();
        const int width = static_cast<int>(screen::size().width);
        const Point centre{static_cast<double>(random.between(50, width - 50)),
                           static_cast<double>(random.between(50, width - 50))};
        for (int i = 0; i < 10; ++i) {
            const Image spark = setImage(view_, "image/effect/fever_screenB.png")
                                    .at(centre.x + random.between(-10, 10), centre.y + random.between(-10, 10))
                                    .withScale(random.between(1, 5) * 0.1);
            // Each channel lies between 110 and 255, so the sparks are bright and no channel
            // overflows.
            spark.setFill(
                rgb(100 + random.between(10, 155), 100 + random.between(10, 155), 100 + random.between(10, 155)));
            // Each spark flies 35 to 45 units in a direction of its own, shrinking almost to
            // nothing.
            const double distance = random.between(35, 45);
            const double angle = random.fraction() * 2 * std::numbers::pi;
            // The spark removes itself at the end. Without that, every burst would leave ten tiny
            // images in the view.
            tween::to(spark, {.time = 500,
                              .x = spark.x() + distance * std::cos(angle),
                              .y = spark.y() + distance * std::sin(angle),
                              .scale = 0.01,
                              .rotation = random.between(-2, 2) * 360.0,
                              .onComplete = [spark] { spark.remove(); }});
        }
        after(view_, burstEveryMs, [this] { burst(); });
    }

    Group view_;
    Group content_;
    std::vector<Image> effects_;
    bool closable_ = false;
};

} // namespace

// Gives a reference into the state of the run, so `makeLevelUpView` can assign through it.
EarlierValue& UNITLV() {
    return perRun<LevelUpState>().unitLevel;
}

void makeLevelUpView(const Record& levelUp, bool keepHeadBar) {
    const Group view = newGroup(layers().front_message);
    view.attach<LevelUpView>(view).build(levelUp);
    // Written while the presentation is still playing, so the account holds the new values before
    // the player closes the view.
    EarlierAccount& account = earlier();
    account.LEVEL = levelUp["aLv"].asNumber();
    UNITLV() = levelUp["aUnitLv"].asNumber();
    account.STAMINA = levelUp["aStamina"].asNumber();
    account.STAMINA_MAX = levelUp["aStaminaMax"].asNumber();
    // Has to follow the assignments above, as it is handed the new stamina and cap. Money and gems
    // are passed on unchanged.
    if (!keepHeadBar) drawTopValue(account.MONEY, account.GEM, account.STAMINA, account.STAMINA_MAX);
}

} // namespace torva::old
