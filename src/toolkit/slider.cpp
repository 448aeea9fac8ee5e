/*
 * Builds a quantity slider whose state is attached to its root group, while callers hold only a
 * handle made from the root's id. The buttons and a reset go through `choose`, which derives the
 * fill and the knob from the count. A drag goes the other way, through `touch` and `dragTo`, and
 * derives the count from the knob. Both paths end in `report`, which calls the listener if there
 * is one.
 */
#include "toolkit/slider.hpp"

#include "base/numbers.hpp"
#include "toolkit/gauge.hpp"
#include "toolkit/press.hpp"

namespace torva {
namespace {

// With one scale given, it serves both axes.
struct Part {
    const char* path;
    double xScale;
    double yScale = xScale;
};

struct SliderArt {
    Part line;
    Part fill;
    Part knob;
    Part plus;
    Part minus;
};

constexpr SliderArt volumeArt{{"image/ui/volume_line2.png", 0.375, 1},
                              {"image/ui/volume_line.png", 0.375, 0.75},
                              {"image/ui/volume_pick.png", 1},
                              {"image/ui/volume_plus.png", 0.75},
                              {"image/ui/volume_minus.png", 0.75}};
constexpr SliderArt headBarArt{{"image/ui/HeadUI_EXP3.png", 0.5},
                               {"image/ui/HeadUI_EXP2.png", 0.5},
                               {"image/ui/gage_point.png", 0.6},
                               {"image/ui/gage_plus.png", 0.4},
                               {"image/ui/gage_minus.png", 0.4}};
constexpr double buttonX = 105;

// The input handlers hold `this`, so the state must stay at its address for as long as the root
// takes input.
class SliderState {
public:
    SliderState(Group root, int max, OnCount onChange) : root_(root), max_(max), onChange_(std::move(onChange)) {}

    // The order matters: later pictures lie over earlier ones, and the knob's start at the left
    // end needs the length, which is read from the finished fill. The listener is not called here,
    // so the caller shows the first count itself.
    void build(const SliderArt& art, const SliderOptions& options) {
        add(art.line, options.gaugeHeight);
        fill_ = makeWipeGauge(add(art.fill, options.gaugeHeight), 0);
        length_ = fill_.getWidth();
        knob_ = add(art.knob).at(-length_ / 2, 0);
        Push(add(art.plus).at(buttonX, 0), [this] {
            if (count_ < max_) choose(count_ + 1);
        });
        Push(add(art.minus).at(-buttonX, 0), [this] {
            if (count_ > 1) choose(count_ - 1);
        });
        root_.onTouch([this](const TouchEvent& event) { return touch(event); });
        // A short drag is a tap too, which must not close the window behind.
        root_.onTap([](const TapEvent&) { return true; });
    }

    void reset(std::optional<int> max) {
        max_ = max.value_or(max_);
        choose(1);
    }

    [[nodiscard]] int count() const { return count_; }

private:
    Image add(const Part& part, std::optional<double> yScale = {}) {
        return setImage(root_, part.path).withScale(part.xScale, yScale.value_or(part.yScale));
    }

    // Does not check the range; the buttons do that before they call. The knob's x runs from the
    // line's centre: with a length of 200, a share of 0.75 puts it at 50.
    void choose(int count) {
        count_ = count;
        const double share = gaugeShare(count_, max_);
        fill_.setProgress(share);
        knob_.setX(length_ * (share - 0.5));
        report();
    }

    bool touch(const TouchEvent& event) {
        if (event.phase == TouchPhase::Began) {
            root_.takeFocus();
            // The knob's place at the grab is the base for the whole drag, and its presence marks
            // that a drag is on; moves without a grab are refused.
            grabbedAt_ = knob_.x();
        } else if (!grabbedAt_) {
            return false;
        } else if (event.released()) {
            releaseFocus();
            grabbedAt_.reset();
        } else {
            // The finger's way is divided by the root's scale to get the root's own units: at
            // scale 0.5, 30 units of finger are 60 of knob.
            dragTo(*grabbedAt_ + (event.position.x - event.start.x) / root_.xScale());
        }
        return true;
    }

    /// Within the line, the fill and the count follow the knob one move behind.
    void dragTo(double x) {
        const double end = length_ / 2;
        const double share = (knob_.x() + end) / length_;
        fill_.setProgress(share);
        if (std::abs(x) != end) {
            // With a maximum of 10, a length of 200 and the knob at 50, the share is 0.75 and the
            // count floor(8.5) = 8. A share of 1 would give 11, which the next line cuts to 10.
            const int wanted = x > end ? max_ : x < -end ? 1 : floorToInt(max_ * share + 1);
            count_ = std::min(std::max(wanted, 1), std::max(max_, 0));
            knob_.setX(std::clamp(x, -end, end));
        }
        report();
    }

    void report() const {
        if (onChange_) onChange_(count_);
    }

    Group root_;
    int max_;
    OnCount onChange_;
    int count_ = 1;
    double length_ = 0;
    WipeGauge fill_;
    Image knob_;
    std::optional<double> grabbedAt_;
};

Slider newSlider(Group parent, const SliderArt& art, int max, OnCount onChange, const SliderOptions& options) {
    const Group root = newGroup(parent);
    root.attach<SliderState>(root, max, std::move(onChange)).build(art, options);
    return Slider(root.id());
}

} // namespace

int Slider::count() const {
    const auto* state = attached<SliderState>();
    return state ? state->count() : 0;
}

void Slider::reset(std::optional<int> max) const {
    if (auto* state = attached<SliderState>()) state->reset(max);
}

Slider makeGaugeObject(Group parent, int max, OnCount onChange, const SliderOptions& options) {
    return newSlider(parent, volumeArt, max, std::move(onChange), options);
}

Slider _makeGaugeObject(Group parent, int max, OnCount onChange, const SliderOptions& options) {
    return newSlider(parent, headBarArt, max, std::move(onChange), options);
}

} // namespace torva
