#pragma once

#include "platform/display.hpp"

#include <map>

namespace torva {

/// For `play` and `reverse`. A frame outside the animation stands for the end at which that direction starts or stops.
struct PlayOptions {
    int startFrame = 0;
    int endFrame = 0;
    int loop = 0; ///< 0 is endless.
    bool remove = false;
    Action endFunc;
};

/// For `PlayFPS`: `effect.PlayFPS({.loop = 1, .speed = 2, .onFrame = [effect] { effect.remove(); }})`.
struct TimedPlay {
    int loop = 0;                  ///< 0 is endless.
    double fps = 1;                ///< Ticks to a step.
    int speed = 1;                 ///< Frames to a step, and ticks counted at a time.
    std::optional<int> frame;      ///< From this frame on `onFrame` runs at every step; the last when not given.
    std::optional<int> soundframe; ///< When the sound plays; at the first step when not given.
    std::string sound;
    Action onFrame;
    Action onStart;
    std::function<void(int frame, int total)> onStep;
};

/// For `PlayFPS2`.
struct TimedLoops {
    int loop = 0;
    double fps = 1;
    int speed = 1;
    std::string sound;
    Action onLoopEnd;
    Action onStart;
};

struct DragOptions {
    bool drag = true;
    bool limitX = false; ///< Locks x.
    bool limitY = false;
    bool transpose = false;
    std::optional<Bounds> bounds;
    Action onPress;
    Action onDrag;
    Action onRelease;
};

/// A frame animation: one of a sequence of pictures at a time, at full pixel size. Frames are counted from 1.
class Anim : public Chainable<Anim, Group> {
public:
    using Chainable::Chainable;

    [[nodiscard]] int currentFrame() const;
    /// 0 when the source held no picture; such an animation shows nothing and plays as if it had one frame.
    [[nodiscard]] int totalFrames() const;

    // One step on every display frame. Without options, the last ones given hold, or else all frames without end.
    Anim play() const;
    Anim play(PlayOptions options) const;
    Anim reverse() const;
    Anim reverse(PlayOptions options) const;
    void stop() const;
    void nextFrame() const;
    void previousFrame() const;
    void stopAtFrame(int frame) const;
    void stopAtFrame(std::string_view label) const;
    void playAtFrame(int frame) const;
    void playAtFrame(std::string_view label) const;
    void setLabels(const std::map<std::string, int>& labels) const;
    /// What is shown does not change until the next step.
    void setCurrentFrame(int frame) const;

    // Timed stepping. The first tick runs inside the call, and a run goes on from where the last one ended unless
    // `reset` came between. Ticks are tweens, so pausing the animation's tweens holds it.
    Anim PlayFPS(TimedPlay options = {}) const;
    void StopPlayFPS() const;
    Anim PlayFPS2(TimedLoops options = {}) const;
    void StopPlayFPS2() const;
    void reset() const;

    void setDrag(DragOptions options) const;
    void setFillColor(Color color) const;
    void setFillEffect(const Effect& effect) const;
    void setBlend(Blend blend) const;
    Anim blended(Blend blend) const;
};

/// The tag of the timed stepping's ticks.
inline constexpr std::string_view playFpsTag = "timerPlayFPS";

namespace movieclip {

/// From the files "<prefix>000.png" upwards, keeping every `quality`-th.
Anim newAnim(Group parent, std::string_view prefix, int quality = 1);
Anim newAnim(Group parent, const std::vector<std::string>& files);

} // namespace movieclip

using movieclip::newAnim;

struct SimpleAnimation {
    double fps = 4; ///< Ticks to a frame.
    int loop = 0;   ///< 0 is endless; after the last loop the animation is removed.
    double speed = 1;
};

/// Steps the animation by itself, a tick on every display frame.
void transSimpleAnimationFunc(Anim animation, const SimpleAnimation& options = {}, Action onEnd = {});
/// One tick, for a caller that has its own frame event. The options count at the first call.
void simpleAnimationFunc(Anim animation, double step = 1, const SimpleAnimation& options = {});

} // namespace torva
