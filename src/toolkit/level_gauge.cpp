/*
 * Draws a level gauge as a frame, a fill and a count, and moves it to a target in timed steps. The
 * state sits in a Meter attached to the gauge's group, which the LevelGauge handles look up on
 * each call. runTo plans the steps, and a timer feeds them to advance, which redraws through show.
 * One run covers at most one level, so a rise over several takes a run for each.
 */
#include "toolkit/level_gauge.hpp"

#include "base/numbers.hpp"
#include "core/sound_player.hpp"
#include "toolkit/gauge.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/text.hpp"

namespace torva {
namespace {

class Meter {
public:
    Meter(Group root, double now, double max, LevelGaugeStyle style)
        : root_(root), style_(std::move(style)), max_(max == 0 ? 1 : max), now_(std::max(0.0, std::min(now, max_))) {
        const Image frame = newBar("_1.png");
        frame.sized(style_.width, style_.height).shown(!frame.nonImg());
        // Anchored at the left edge of the frame, so that scaling it in x makes it grow to the
        // right only.
        fill_ = newBar("_2.png").withScale(1, frame.yScale()).anchored(anchor::left).at(-style_.width / 2, 0);
        // Outlined, so that the count reads over a full gold or red fill as well as over the groove.
        text_ = newText(root_, "", {.size = 0.8 * style_.height, .color = white, .outline = rgb(24, 18, 10)})
                    .shown(style_.textShown);
        show(max_);
        if (now_ < max_) return;
        flashing(fill_);
        if (!style_.maxText.empty()) write(style_.maxText);
    }

    void runTo(double target, LevelGaugeRun options) {
        // Holds for this run alone: max_ stays as it was, and a later run without a max goes by
        // that.
        const double max = options.max.value_or(max_);
        fill_.setVisible(max > -1);
        if (max <= -1) return write(style_.maxText);
        const int usualSteps = floorToInt((target >= max ? 0.2 : 0.3) * screen::framesPerSecond);
        const int steps = std::max(options.steps.value_or(usualSteps), 1);
        target = std::max(0.0, std::min(target, max));
        // From 30 to 50 in 10 steps gives 2. With no distance to cover the step is 1, since
        // advance divides by it; the first call then finds the target passed and puts now_ back on
        // it.
        const double step = target == now_ ? 1 : (target - now_) / steps;
        const auto run = std::make_shared<Run>(Run{target, max, step, std::move(options), {}});
        run->timer = every(root_, steps, [this, run] { advance(*run); });
    }

    [[nodiscard]] double now() const { return now_; }
    [[nodiscard]] double sum() const { return sum_; }

private:
    struct Run {
        double target;
        double max;
        double step;
        LevelGaugeRun options;
        Timer timer;
    };

    Image newBar(const char* ending) const { return setImage(root_, "image/gage/gage" + style_.style + ending); }

    // What is left is measured in steps, so one test serves both directions: 2 below the target
    // with a step of 2, or 2 above it with -2, is one step to go.
    void advance(const Run& run) {
        now_ += run.step;
        sum_ += run.step;
        // The steps are fractions, whose sum may miss the target by a hair.
        const bool reached = (run.target - now_) / run.step < 1e-6;
        if (reached) now_ = run.target;
        // Comes before show, so that a gauge that has just filled is drawn as 0 of the same max.
        if (reached && run.target >= run.max) startNextLevel(run.options.levelUpEffect);
        show(run.max);
        if (!reached) return;
        run.timer.cancel();
        if (run.options.onDone) run.options.onDone();
    }

    void startNextLevel(bool celebrate) {
        now_ = 0;
        if (!celebrate) return;
        sound().play("sound/common/enmax.wav");
        const Image mark = setImage(root_, "image/ui/general/unit_lvup.png");
        tween::to(mark, {.time = 500, .y = -20, .onComplete = [mark] { mark.remove(); }});
    }

    void show(double max) const {
        // The scale is relative to the picture's own width: half full at a width of 100, a picture
        // 200 wide gets 0.25. The 1 guards against dividing by zero.
        fill_.setXScale(gaugeShare(now_, max) * style_.width / std::max(fill_.width(), 1.0));
        write(formatNumber(std::floor(now_)) + " / " + formatNumber(max));
    }

    void write(std::string_view words) const {
        text_.setText(words);
        text_.fitWidth(0.85 * style_.width);
    }

    Group root_;
    LevelGaugeStyle style_;
    double max_;
    double now_;
    double sum_ = 0;
    Image fill_;
    Text text_;
};

} // namespace

void LevelGauge::upDate(double target, LevelGaugeRun run) const {
    if (auto* meter = attached<Meter>()) meter->runTo(target, std::move(run));
}

// A new level does not reset it: 30 to a max of 50, then 0 to 20, sums to about 40 while getNow
// gives 20.
double LevelGauge::getSum() const {
    const auto* meter = attached<Meter>();
    return meter ? meter->sum() : 0;
}

double LevelGauge::getNow() const {
    const auto* meter = attached<Meter>();
    return meter ? meter->now() : 0;
}

LevelGauge makeGage(Group parent, double now, double max, const LevelGaugeStyle& style) {
    const LevelGauge gauge(newGroup(parent).id());
    gauge.attach<Meter>(gauge, now, max, style);
    return gauge;
}

} // namespace torva
