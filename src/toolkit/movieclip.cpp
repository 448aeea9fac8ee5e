/*
 * Keeps a frame animation as a group with a Clip attached, which holds the textures, the one
 * sprite that shows them and the frame position. The Anim methods look the Clip up at each call.
 * Three drivers move the picture: a step on each display frame within range_, timed runs that
 * count in counter_, and a simple stepping with attached state of its own. They all end in show,
 * and a step of the last two cancels the display-frame stepping, so they take over from it.
 */
#include "toolkit/movieclip.hpp"

#include "core/sound_player.hpp"
#include "platform/tween.hpp"
#include "toolkit/frame_source.hpp"

namespace torva {
namespace {

/// Calls `tick` once for every 1000/60 ms, until it returns false. It is one long tween read as a clock, so that it
/// can be paused and cancelled like any other and loses no time between ticks.
Tween startTicks(Node owner, std::string_view tag, std::function<bool()> tick) {
    // The value runs as far as the duration, so it reads as milliseconds elapsed.
    constexpr double endless = 1e10;
    struct Clock {
        Tween tween;
        double ticks = 0;
    };
    const auto clock = std::make_shared<Clock>();
    const auto catchUp = [clock, tick = std::move(tick)](double time) {
        // The half tick of slack keeps a display frame that comes slightly early from missing its
        // tick. At 16.67 ms a tick, 50 ms gives 3.0 and the loop passes at 0.5, 1.5 and 2.5, so a
        // late frame makes up three ticks. A false from the tick cancels the tween, which ends
        // this loop too.
        for (; clock->tween.active() && clock->ticks + 0.5 < time / screen::frameMs; ++clock->ticks)
            if (!tick()) clock->tween.cancel();
    };
    clock->tween = tween::value(owner, 0, endless, {.time = endless, .tag = std::string(tag)}, catchUp);
    return clock->tween;
}

/// One run of the timed stepping, of either kind.
struct TimedRun {
    TimedPlay options;
    Action onLoopEnd;
    double ticks = 0;
    bool started = false;
    bool sounded = false;
    bool stopped = false;
};

using TimedRuns = std::vector<std::weak_ptr<TimedRun>>;

class Clip {
public:
    Clip(Anim root, std::vector<Texture> frames, Point offset) : root_(root), frames_(std::move(frames)) {
        if (!frames_.empty()) picture = newSprite(root, frames_.front()).at(offset);
        reset();
    }

    [[nodiscard]] int total() const { return static_cast<int>(frames_.size()); }
    // At least 1 even without frames, because wrapped divides by it and stopAt clamps to it.
    [[nodiscard]] int last() const { return std::max(total(), 1); }

    void reset() {
        range_ = {.startFrame = 1, .endFrame = last()};
        loopsDone_ = 0;
        counter_ = 0;
        show(1);
    }

    // New options rewind the timed counter and replace the range. Without them the present range
    // is kept only while rangeGiven_ holds; otherwise the full range for this direction is set.
    void start(int direction, std::optional<PlayOptions> options) {
        if (options) counter_ = 0;
        if (options || !rangeGiven_) setRange(direction, options.value_or(PlayOptions{}));
        rangeGiven_ = rangeGiven_ || options;
        loopsDone_ = 0;
        show(range_.startFrame);
        resume(direction);
    }

    // Cancels the earlier stepping first, or two would run at once and each display frame would
    // move two frames.
    void resume(int direction) {
        stop();
        stepping_ = onFrame(root_, [this, direction] { step(direction); });
    }

    void stop() const { stepping_.cancel(); }

    void stopAt(int frame) {
        stop();
        show(std::clamp(frame, 1, last()));
    }

    // Forgets the given range, so the next play without options runs over all frames again.
    void turn(int direction) {
        rangeGiven_ = false;
        stopAt(wrapped(current + direction));
    }

    [[nodiscard]] int frameOf(std::string_view label) const {
        const auto found = labels.find(label);
        return found == labels.end() ? current : found->second;
    }

    // The ticks' closure keeps the run alive and the list holds only weak pointers, so a finished
    // run expires and is dropped at the next start. If the first tick already ends the run, no
    // clock is started.
    void startTimed(TimedRun options, TimedRuns& runs) {
        const auto run = std::make_shared<TimedRun>(std::move(options));
        std::erase_if(runs, [](const auto& earlier) { return earlier.expired(); });
        runs.push_back(run);
        if (tick(*run)) startTicks(root_, playFpsTag, [this, run] { return tick(*run); });
    }

    Sprite picture;
    int current = 1;
    std::map<std::string, int, std::less<>> labels;
    TimedRuns firstKind;
    TimedRuns secondKind;

private:
    void show(int frame) {
        current = frame;
        if (frames_.empty()) return;
        picture.setTexture(frames_[frame - 1]);
        // The frame after it is decoded meanwhile, so that no step waits for its picture.
        if (total() > 1) decodeSoon(frames_[wrapped(frame + 1) - 1]);
    }

    // With 5 frames, 6 becomes 1 and 0 becomes (0 - 1 + 5) % 5 + 1 = 5; adding last() keeps the
    // remainder from going negative.
    [[nodiscard]] int wrapped(int frame) const { return (frame - 1 + last()) % last() + 1; }

    // With 10 frames and both ends left at 0, forwards gives 1 to 10 and backwards 10 to 1.
    void setRange(int direction, PlayOptions options) {
        const auto orElse = [this](int frame, bool first) {
            if (frame >= 1 && frame <= last()) return frame;
            return first ? 1 : last();
        };
        options.startFrame = orElse(options.startFrame, direction > 0);
        options.endFrame = orElse(options.endFrame, direction < 0);
        // Backwards without an endFunc takes over that of the previous range, so this must come
        // before range_ is overwritten.
        if (direction < 0 && !options.endFunc) options.endFunc = range_.endFunc;
        range_ = std::move(options);
    }

    void step(int direction) {
        // Only the end frame is compared, so a range may cross the seam: from 8 to 3 of 10 frames
        // it shows 8, 9, 10, 1, 2, 3.
        if (current != range_.endFrame) return show(wrapped(current + direction));
        // With a loop of 2, the first end gives 1 < 2 and a restart; at the second, 2 < 2 fails
        // and the run ends.
        if (range_.loop <= 0 || ++loopsDone_ < range_.loop) return show(range_.startFrame);
        stop();
        // A copy, because endFunc may start the animation again and so replace range_. Backwards,
        // the removal comes before endFunc; forwards, after it.
        const PlayOptions ended = range_;
        if (ended.remove && direction < 0) root_.remove();
        if (ended.endFunc) ended.endFunc();
        if (ended.remove) root_.remove();
    }

    /// Whether the run goes on.
    bool tick(TimedRun& run) {
        if (run.stopped) return false;
        // The speed counts twice, here as ticks and in advance as frames. With fps 4 and speed 2,
        // every second tick makes a step of two frames; ticks beyond fps are dropped.
        run.ticks += run.options.speed;
        if (run.ticks < run.options.fps) return true;
        run.ticks = 0;
        if (!advance(run)) return false;
        announce(run);
        stopAt(counter_);
        if (run.options.onStep && root_.alive()) run.options.onStep(current, total());
        return root_.alive();
    }

    // Moves counter_, which both kinds of run share and which outlives them. At speed 3, 10 frames
    // give 3, 6, 9, and then 12 ends the loop and the count goes on at 1. After the last loop it
    // stays past the end, so unless it is rewound the next run begins with a loop end.
    bool advance(TimedRun& run) {
        const bool atStart = counter_ == 0;
        counter_ += run.options.speed;
        // A sequence shorter than one step still gets that step, or whoever waits for its last frame would hang.
        if (atStart) counter_ = std::min(counter_, last());
        if (counter_ <= last()) return true;
        if (run.onLoopEnd) run.onLoopEnd();
        if (run.options.loop == 1) return false;
        if (run.options.loop > 1) --run.options.loop;
        counter_ = 1;
        return true;
    }

    // Runs before the step's picture is set. The frame is read once, since onFrame may reset the
    // counter. The sound and onStart come once in a run, not once in a loop.
    void announce(TimedRun& run) const {
        const TimedPlay& options = run.options;
        const int frame = counter_;
        if (options.onFrame && (frames_.empty() || frame >= options.frame.value_or(last()))) options.onFrame();
        if (!options.sound.empty() && frame >= options.soundframe.value_or(0) && !std::exchange(run.sounded, true))
            sound().play(options.sound);
        if (!std::exchange(run.started, true) && options.onStart) options.onStart();
    }

    Anim root_;
    std::vector<Texture> frames_;
    PlayOptions range_;
    bool rangeGiven_ = false;
    int loopsDone_ = 0;
    Timer stepping_;
    int counter_ = 0;
};

void stopRuns(TimedRuns& runs) {
    // The list is emptied before the runs are marked, and a marked run ends at its next tick.
    for (const auto& known : std::exchange(runs, {}))
        if (const auto run = known.lock()) run->stopped = true;
}

struct SimpleStepping {
    SimpleAnimation options;
    double animTimer = 0;
    int frame = 0;
};

/// Whether the animation is still there.
bool stepSimply(Anim animation, double ticks) {
    auto* state = animation.attached<SimpleStepping>();
    if (!state) return false;
    state->animTimer += ticks;
    if (state->animTimer < state->options.fps) return true;
    state->animTimer = 0;
    if (++state->frame > animation.totalFrames()) {
        if (state->options.loop == 1) animation.remove();
        if (state->options.loop > 1) --state->options.loop;
        state->frame = 1;
    }
    animation.stopAtFrame(state->frame);
    return animation.alive();
}

Anim makeAnim(Group parent, std::vector<Texture> frames, Point offset) {
    const Anim root(newGroup(parent).id());
    root.attach<Clip>(root, std::move(frames), offset);
    return root;
}

Sprite pictureOf(Anim animation) {
    const auto* clip = animation.attached<Clip>();
    return clip ? clip->picture : Sprite();
}

Anim started(Anim animation, int direction, std::optional<PlayOptions> options) {
    if (auto* clip = animation.attached<Clip>()) clip->start(direction, std::move(options));
    return animation;
}

} // namespace

int Anim::currentFrame() const {
    const auto* clip = attached<Clip>();
    return clip ? clip->current : 0;
}

int Anim::totalFrames() const {
    const auto* clip = attached<Clip>();
    return clip ? clip->total() : 0;
}

Anim Anim::play() const {
    return started(*this, 1, std::nullopt);
}

Anim Anim::play(PlayOptions options) const {
    return started(*this, 1, std::move(options));
}

Anim Anim::reverse() const {
    return started(*this, -1, std::nullopt);
}

Anim Anim::reverse(PlayOptions options) const {
    return started(*this, -1, std::move(options));
}

void Anim::stop() const {
    if (auto* clip = attached<Clip>()) clip->stop();
}

void Anim::nextFrame() const {
    if (auto* clip = attached<Clip>()) clip->turn(1);
}

void Anim::previousFrame() const {
    if (auto* clip = attached<Clip>()) clip->turn(-1);
}

void Anim::stopAtFrame(int frame) const {
    if (auto* clip = attached<Clip>()) clip->stopAt(frame);
}

void Anim::stopAtFrame(std::string_view label) const {
    if (auto* clip = attached<Clip>()) clip->stopAt(clip->frameOf(label));
}

// Keeps the range and the loops already counted: it steps on to the range's end frame and, if
// loops remain, returns to its start frame.
void Anim::playAtFrame(int frame) const {
    stopAtFrame(frame);
    if (auto* clip = attached<Clip>()) clip->resume(1);
}

void Anim::playAtFrame(std::string_view label) const {
    if (auto* clip = attached<Clip>()) playAtFrame(clip->frameOf(label));
}

void Anim::setLabels(const std::map<std::string, int>& labels) const {
    if (auto* clip = attached<Clip>())
        for (const auto& [label, frame] : labels)
            clip->labels[label] = frame;
}

void Anim::setCurrentFrame(int frame) const {
    if (auto* clip = attached<Clip>()) clip->current = std::clamp(frame, 1, clip->last());
}

Anim Anim::PlayFPS(TimedPlay options) const {
    if (auto* clip = attached<Clip>()) clip->startTimed({.options = std::move(options)}, clip->firstKind);
    return *this;
}

void Anim::StopPlayFPS() const {
    if (auto* clip = attached<Clip>()) stopRuns(clip->firstKind);
}

Anim Anim::PlayFPS2(TimedLoops options) const {
    const TimedPlay play{.loop = options.loop,
                         .fps = options.fps,
                         .speed = options.speed,
                         .sound = options.sound,
                         .onStart = options.onStart};
    if (auto* clip = attached<Clip>())
        clip->startTimed({.options = play, .onLoopEnd = options.onLoopEnd}, clip->secondKind);
    return *this;
}

void Anim::StopPlayFPS2() const {
    if (auto* clip = attached<Clip>()) stopRuns(clip->secondKind);
}

void Anim::reset() const {
    if (auto* clip = attached<Clip>()) clip->reset();
}

void Anim::setFillColor(Color color) const {
    pictureOf(*this).setFill(color);
}

void Anim::setFillEffect(const Effect& effect) const {
    pictureOf(*this).setEffect(effect);
}

void Anim::setBlend(Blend blend) const {
    pictureOf(*this).setBlend(blend);
}

Anim Anim::blended(Blend blend) const {
    setBlend(blend);
    return *this;
}

Anim movieclip::newAnim(Group parent, std::string_view prefix, int quality) {
    return makeAnim(parent, loadFrames(prefix, quality), frameOffset(prefix));
}

Anim movieclip::newAnim(Group parent, const std::vector<std::string>& files) {
    return makeAnim(parent, loadFrames(files), {});
}

void transSimpleAnimationFunc(Anim animation, const SimpleAnimation& options, Action onEnd) {
    animation.attach<SimpleStepping>().options = options;
    startTicks(animation, {}, [animation, speed = options.speed, onEnd = std::move(onEnd)] {
        if (stepSimply(animation, speed)) return true;
        if (onEnd) onEnd();
        return false;
    });
}

void simpleAnimationFunc(Anim animation, double step, const SimpleAnimation& options) {
    // The attached options hold the loops still to go; setting them again at each call would keep
    // the count from running out.
    if (!animation.attached<SimpleStepping>()) animation.attach<SimpleStepping>().options = options;
    stepSimply(animation, step);
}

} // namespace torva
