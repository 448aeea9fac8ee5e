/*
 * Keeps objects moving in endless cycles and makes them flash through an exposure filter. A cycle
 * is a ring of legs: startCycle sets it going with glideTo, whose completion calls runNextLeg,
 * which jumps and glides again. The cycles of one object share a Repeats, through which they are
 * stopped. Flashing works apart from this, with a Pulse on each leaf that pulseExposure renews
 * round by round.
 */
#include "toolkit/motion.hpp"

#include "toolkit/press.hpp"

namespace torva {
namespace {

/// One stretch of a repeated motion: a jump at its start, and a glide over its time.
struct Leg {
    Pose jump;
    // When empty, it just waits out the cycle's time in the pose of the jump.
    Pose glide;
};

struct Cycle {
    std::vector<Leg> legs;
    double time = 0;
    std::string tag;
    std::size_t next = 0;
    Tween running;
};

struct Repeats {
    std::vector<std::weak_ptr<Cycle>> cycles; ///< Each is kept by its running tween.
    // Shared by all cycles of the object; while it is false, none of them begins another leg.
    bool transFlag = true;
};

struct Pulse {
    Tween running;
};

/// The object's present values of the properties that the pose names.
Pose presentPose(Node node, const Pose& pose) {
    Pose present;
    if (pose.x) present.x = node.x();
    if (pose.y) present.y = node.y();
    // A uniform scale is remembered by axis, so that an unevenly stretched object gets its own
    // shape back.
    if (pose.scale || pose.xScale) present.xScale = node.xScale();
    if (pose.scale || pose.yScale) present.yScale = node.yScale();
    if (pose.rotation) present.rotation = node.rotation();
    if (pose.alpha) present.alpha = node.alpha();
    return present;
}

void jumpTo(Node node, const Pose& pose) {
    if (pose.x) node.setX(*pose.x);
    if (pose.y) node.setY(*pose.y);
    // Set before the axes, so that an xScale or yScale named beside it wins.
    if (pose.scale) node.setScale(*pose.scale);
    if (pose.xScale) node.setXScale(*pose.xScale);
    if (pose.yScale) node.setYScale(*pose.yScale);
    if (pose.rotation) node.setRotation(*pose.rotation);
    if (pose.alpha) node.setAlpha(*pose.alpha);
}

void runNextLeg(Node target, const std::shared_ptr<Cycle>& cycle);

// The callback holds the cycle, to which Repeats has only a weak pointer; once no further leg is
// started, the cycle expires.
void glideTo(Node target, const Pose& pose, double time, const std::shared_ptr<Cycle>& cycle) {
    cycle->running = tween::to(target, {.time = time,
                                        .x = pose.x,
                                        .y = pose.y,
                                        .scale = pose.scale,
                                        .xScale = pose.xScale,
                                        .yScale = pose.yScale,
                                        .rotation = pose.rotation,
                                        .alpha = pose.alpha,
                                        .tag = cycle->tag,
                                        .onComplete = [target, cycle] { runNextLeg(target, cycle); }});
}

void runNextLeg(Node target, const std::shared_ptr<Cycle>& cycle) {
    const auto* repeats = target.attached<Repeats>();
    // A cycle that stops here is over: setting the flag to true later does not start it again.
    if (!repeats || !repeats->transFlag) return;
    // Two legs are taken as 0, 1, 0, 1 and so on. There must be at least one, which each caller of
    // startCycle provides.
    const Leg& leg = cycle->legs[cycle->next++ % cycle->legs.size()];
    jumpTo(target, leg.jump);
    glideTo(target, leg.glide, cycle->time, cycle);
}

void startCycle(Node target, double time, std::vector<Leg> legs, std::string_view tag = {}) {
    auto* known = target.attached<Repeats>();
    Repeats& repeats = known ? *known : target.attach<Repeats>();
    const auto cycle = std::make_shared<Cycle>(Cycle{.legs = std::move(legs), .time = time, .tag = std::string(tag)});
    std::erase_if(repeats.cycles, [](const auto& earlier) { return earlier.expired(); });
    repeats.cycles.push_back(cycle);
    // This also lets an older cycle go on if it was told to stop but is still in its last leg.
    repeats.transFlag = true;
    setBaseScale(target, target.xScale(), target.yScale());
    // An empty glide with a time of 1 puts the first leg off until after this call, and gives the
    // new cycle a tween that keeps it.
    glideTo(target, {}, 1, cycle);
}

Pose swollen(Node node, double factor) {
    return {.xScale = node.xScale() * factor, .yScale = node.yScale() * factor};
}

/// Groups take no filter, so what is asked of one is done to all it holds.
void forEachLeaf(Node node, const std::function<void(Node)>& visit) {
    const Group group = asGroup(node);
    // A dead handle means that the node is no group and so a leaf. For an empty group nothing is
    // visited.
    if (!group.alive()) return visit(node);
    for (const Node child : group.children())
        forEachLeaf(child, visit);
}

bool hasExposure(Node node) {
    return node.effect().kind == Effect::Kind::Exposure;
}

/// Whether there was a pulse on a filter to stop.
bool stopPulse(Node node) {
    const auto* pulse = node.attached<Pulse>();
    if (!pulse || !pulse->running.active()) return false;
    // The pulse is cancelled even if another filter has replaced the exposure, but the answer is
    // then false, so that callers leave that filter alone.
    pulse->running.cancel();
    return hasExposure(node);
}

} // namespace

// Runs one way: it glides from the pose at the time of the call to the given one, then jumps back
// and starts over.
void repeatMotion(Node target, double time, const Pose& pose, std::string_view tag) {
    startCycle(target, time, {{.jump = presentPose(target, pose), .glide = pose}}, tag);
}

// Swings there and back with the full time for each way, so a time of 500 makes a round of 1000.
void repeatMotionB(Node target, double time, const Pose& pose, std::string_view tag) {
    startCycle(target, time, {{.glide = pose}, {.glide = presentPose(target, pose)}}, tag);
}

void roopMotion(Node target, double time, std::vector<Pose> poses) {
    // The zeros only name the properties, whose present values are taken. As the last pose this
    // undoes what the others changed; two poses and a time of 500 give three stills in a round of
    // 1500.
    poses.push_back(presentPose(target, {.x = 0, .y = 0, .scale = 0, .rotation = 0, .alpha = 0}));
    std::vector<Leg> legs;
    for (const Pose& pose : poses)
        legs.push_back({.jump = pose});
    startCycle(target, time, std::move(legs));
}

// A scale of 0.8 with a factor of 1.1 swings between 0.8 and 0.88.
void breathing(Node target, double time, double factor) {
    repeatMotionB(target, time, swollen(target, factor));
}

// Unlike breathing, this switches between the two states without a glide and holds each for the
// given time.
void breathingB(Node target, double time, double factor, double alpha) {
    Pose pose = swollen(target, factor);
    pose.alpha = alpha;
    startCycle(target, time, {{.jump = pose}, {.jump = presentPose(target, pose)}});
}

// With false, the leg under way still runs to its end.
void setTransFlag(Node target, bool goOn) {
    if (auto* repeats = target.attached<Repeats>()) repeats->transFlag = goOn;
}

// Stops in the middle of a leg instead of at its end, and does not itself return the object to its
// starting pose.
void cancelRepeatMotion(Node target) {
    auto* repeats = target.attached<Repeats>();
    if (!repeats) return;
    for (const auto& known : std::exchange(repeats->cycles, {}))
        if (const auto cycle = known.lock()) cycle->running.cancel();
}

// An endless tween outside Repeats, so neither setTransFlag nor cancelRepeatMotion reaches it.
// Starting from 0 makes each round a whole turn.
void repeateRotation(Node target, double period, Easing easing) {
    target.setRotation(0);
    tween::to(target, {.time = period, .rotation = 360, .easing = easing, .iterations = forever});
}

void flashing(Node target, double time, double peak) {
    forEachLeaf(target, [time, peak](Node leaf) {
        leaf.setEffect(effect::exposure());
        pulseExposure(leaf, time, peak, forever);
    });
}

void pulseExposure(Node target, double time, double peak, int count) {
    // Ends an earlier pulse first, so that two never drive the same filter.
    stopPulse(target);
    if (count == 0 || !hasExposure(target)) return;
    // A count of 3 is passed on as 2, 1 and 0, and the call with 0 ends the flashing after three
    // pulses.
    const int left = count == forever ? forever : count - 1;
    target.attach<Pulse>().running = tween::value(target, 0, peak,
                                                  {.time = time,
                                                   .easing = Easing::ContinuousLoop,
                                                   .onComplete = [=] { pulseExposure(target, time, peak, left); }},
                                                  [target](double stops) {
                                                      // Another filter may have taken the exposure's place, and its
                                                      // amount means something else.
                                                      if (hasExposure(target)) target.setEffectAmount(stops);
                                                  });
}

// Takes the filter off, but only from leaves whose pulse was still running on an exposure.
void flashingCancel(Node target) {
    forEachLeaf(target, [](Node leaf) {
        if (stopPulse(leaf)) leaf.clearEffect();
    });
}

// Differs from flashingCancel in keeping the exposure filter on the leaf, at an amount of 0.
void flashingReset(Node target) {
    forEachLeaf(target, [](Node leaf) {
        if (stopPulse(leaf)) leaf.setEffectAmount(0);
    });
}

} // namespace torva
