#pragma once

#include "platform/clock.hpp"
#include "platform/easing.hpp"
#include "platform/node.hpp"

#include <optional>
#include <string>

namespace torva {

/// What a tween does, in the order in which it is written: when, what, how, and what then.
///
///     tween::to(card, {.time = 200, .y = 40, .alpha = 0, .easing = Easing::OutExpo, .onComplete = close});
struct Motion {
    double time = 500;
    double delay = 0;

    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> scale; ///< Both scales.
    std::optional<double> xScale;
    std::optional<double> yScale;
    std::optional<double> rotation;
    std::optional<double> alpha;
    std::optional<double> width; ///< Of a rectangle.
    std::optional<double> height;
    std::optional<double> effect; ///< The `amount` of the object's effect.
    std::optional<Color> fill;

    Easing easing = Easing::Linear;
    int iterations = 1; ///< Or `forever`.
    std::string tag;

    Action onStart;
    Action onRepeat;
    /// Not called for a tween that is cancelled or whose object is removed.
    Action onComplete;
    /// Called when the tween is cancelled while its object lives.
    Action onCancel;
};

/// A handle to a running tween. It may be dropped: the tween ends with its object.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::uint64_t id) : id_(id) {}

    [[nodiscard]] bool active() const;
    void cancel() const;
    void pause() const;
    void resume() const;

private:
    std::uint64_t id_ = 0;
};

/// Start values are read when the delay has passed. No callback runs inside the call that starts a tween.
namespace tween {

Tween to(Node target, Motion motion);
/// Jumps to the given values at once and returns to the present ones.
Tween from(Node target, Motion motion);
/// Adds the given values to the present ones.
Tween by(Node target, Motion motion);
/// Runs a plain number from `start` to `end`, by the motion's timing, for what is no property of an object.
Tween value(Owner owner, double start, double end, Motion motion, std::function<void(double)> apply);

/// Fades the object out, removes it, and then calls `done`.
Tween fadeOutAndRemove(Node target, double time, Action done = {});

void cancel(Node target);
void cancel(std::string_view tag);
void pause(Node target);
void pause(std::string_view tag);
void resume(Node target);
void resume(std::string_view tag);

/// These spare the tweens of objects marked by `protect`.
void cancelAll();
void pauseAll();
void resumeAll();
/// Marks furniture that must keep moving whatever a scene cancels: the object and all it holds.
void protect(Node target);

} // namespace tween
} // namespace torva
