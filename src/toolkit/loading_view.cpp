#include "toolkit/loading_view.hpp"

#include "base/numbers.hpp"
#include "core/loading_indicator.hpp"
#include "core/settings.hpp"
#include "platform/runtime.hpp"
#include "toolkit/gauge.hpp"
#include "toolkit/particle.hpp"
#include "toolkit/press.hpp"
#include "toolkit/text.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace torva {
namespace {

constexpr Color paleBlue = rgb(230, 240, 255);
/// The caption stands here on a screen tall enough to hold it above the loading indicator, which holds the middle.
constexpr double captionY = 160;
/// On the landscape, whose middle that is, the caption goes above the indicator.
constexpr double captionOverIndicatorY = 70;
/// Half the indicator's band and half the caption's plate.
constexpr double indicatorClearance = 45;
constexpr double sideMargin = 10;

/// The height of the caption's centre on a screen of that middle.
double captionHeight(Point middle) {
    return middle.y - captionY >= indicatorClearance ? captionY : captionOverIndicatorY;
}

class LoadingProgress {
public:
    // Laid out on the screen that shows when it opens, in either shape.
    LoadingProgress(Group root, Action onClosed)
        : root_(root), onClosed_(std::move(onClosed)), size_(screen::size()), middle_(screen::middle()) {}

    void open(std::string_view caption) {
        addBackground();
        if (!caption.empty()) addCaption(caption);
        addGauge();
        addTips();
        tween::protect(root_);
        tween::from(root_, {.time = 200, .alpha = 0});
        loading::playFunc();
        // Also when a scene switch takes the view away unfinished: the indicator would hold every later screen.
        root_.onRemove([] { loading::stopFunc(); });
    }

    void show(double now, double total) {
        if (total <= now) close();
        const double share = total <= now ? 1 : gaugeShare(now, total);
        gauge_.updateGauge(share, 1);
        percentage_.setText(fmt::format("{}%", floorToInt(share * 100)));
    }

    void close() {
        if (std::exchange(closed_, true)) return;
        const Text done = newText(root_, "Complete!", {.size = 11, .color = paleBlue, .outline = fontColor});
        done.at(middle_.x, middle_.y + 40);
        tween::from(done, {.time = 400,
                           .delay = 100,
                           .y = done.y() + 10,
                           .alpha = 0,
                           .easing = Easing::OutBack,
                           .onComplete = [this] { fadeAway(); }});
    }

private:
    Text addText(std::string_view text, double size, double y) {
        return newText(root_, text, {.size = size, .color = paleBlue}).at(middle_.x, y);
    }

    void addBackground() {
        const Shape veil = newRect(root_, 1.5 * size_.width, 1.5 * size_.height).at(middle_);
        touchOff(veil.filled(black.withAlpha(0.7)));
        const Image scenery = setImage(root_, "image/ui/bg/SBG_prologue.png").at(middle_);
        // Never below its own size, and as large as covers the screen: the portrait one is taller than the picture.
        scenery.scaledBy(std::max({1.0, size_.width / scenery.getWidth(), size_.height / scenery.getHeight()}));
        every(scenery.withEffect(effect::crystallize(1000)), 3000, [scenery] {
            tween::to(scenery, {.time = 1000, .effect = 80, .easing = Easing::ContinuousLoop});
            tween::to(scenery, {.time = 1400, .alpha = 0.85, .easing = Easing::ContinuousLoop});
        });
        newParticle(root_, "image/effect/generic4/hanyo4.json", "image/effect/generic4/hanyo4.png").at(middle_);
    }

    /// Above the loading indicator, which holds the middle of the screen.
    void addCaption(std::string_view caption) {
        const double y = captionHeight(middle_);
        const Image plate = setImage(root_, "image/ui/common/common_bg_6B.png").at(middle_.x, y);
        // Narrowed to the screen where that is narrower than the plate.
        const double fit = (size_.width - 2 * sideMargin) / plate.getWidth();
        plate.scaledBy(std::min(0.9, fit), 0.6);
        addText(caption, 11.5, y);
    }

    void addGauge() {
        gauge_ =
            makeGauge(root_, 270, 4, rgb(255, 253, 254), rgb(249, 95, 139)).updateGauge(0, 1).named("loadingGauge");
        gauge_.at(middle_.x, middle_.y + 75);
        percentage_ = addText("0%", 11, gauge_.y() - 10);
    }

    void addTips() {
        const Image plate = setImage(root_, "image/ui/common/tipsbg.png").scaledBy(0.8, 0.75).withAlpha(0.85);
        // 160 below the middle, or as low as it can stand and still be read where the screen ends sooner.
        plate.at(middle_.x, std::min(middle_.y + 160, size_.height - plate.getHeight() / 2));
        tween::from(plate, {.time = 400, .yScale = 0.1 * plate.yScale(), .alpha = 0, .easing = Easing::OutCubic});
        const Text tip = addText(getTipsText().front(), 11, plate.y());
        every(tip, 4000, [tip, tips = getTipsText()] {
            tip.setText(tips[chance().index(tips.size())]);
            tween::from(tip, {.time = 200, .alpha = 0});
        });
    }

    void fadeAway() {
        const auto finish = [this] {
            root_.remove();
            if (onClosed_) onClosed_();
        };
        tween::to(root_, {.time = 200, .delay = 300, .alpha = 0, .onComplete = finish});
    }

    Group root_;
    Action onClosed_;
    Size size_;
    Point middle_;
    Gauge gauge_;
    Text percentage_;
    bool closed_ = false;
};

} // namespace

void LoadingView::updateGauge(double now, double total) const {
    if (auto* progress = attached<LoadingProgress>()) progress->show(now, total);
}

void LoadingView::closeFunc() const {
    if (auto* progress = attached<LoadingProgress>()) progress->close();
}

LoadingView newLoadingView(Group parent, std::string_view caption, Action onClosed) {
    const Group root = newGroup(parent);
    if (root.alive()) root.attach<LoadingProgress>(root, std::move(onClosed)).open(caption);
    return LoadingView(root.id());
}

} // namespace torva
