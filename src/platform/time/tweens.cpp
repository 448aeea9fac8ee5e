#include "platform/time/tweens.hpp"

#include "platform/world.hpp"

#include <cmath>

namespace torva {
namespace {

using detail::RunningTween;
using detail::Track;
using detail::world;

void call(const Action& action) {
    if (action) action();
}

void addFillTracks(std::vector<Track>& tracks, Node node, const Color& end) {
    for (double Color::*channel : {&Color::r, &Color::g, &Color::b, &Color::a}) {
        const auto write = [=](double value) {
            Color fill = node.fill();
            fill.*channel = value;
            node.setFill(fill);
        };
        tracks.push_back({[=] { return node.fill().*channel; }, write, end.*channel});
    }
}

std::vector<Track> tracksOf(Node node, const Motion& motion) {
    std::vector<Track> tracks;
    const auto add = [&](const std::optional<double>& end, auto read, auto write) {
        if (end) tracks.push_back({std::bind_front(read, node), std::bind_front(write, node), *end});
    };
    add(motion.x, &Node::x, &Node::setX);
    add(motion.y, &Node::y, &Node::setY);
    add(motion.xScale ? motion.xScale : motion.scale, &Node::xScale, &Node::setXScale);
    add(motion.yScale ? motion.yScale : motion.scale, &Node::yScale, &Node::setYScale);
    add(motion.rotation, &Node::rotation, &Node::setRotation);
    add(motion.alpha, &Node::alpha, &Node::setAlpha);
    add(motion.width, &Node::width, [](Node rect, double width) { Shape(rect.id()).resize(width, rect.height()); });
    add(motion.height, &Node::height, [](Node rect, double height) { Shape(rect.id()).resize(rect.width(), height); });
    add(
        motion.effect, [](Node subject) { return subject.effect().amount; }, &Node::setEffectAmount);
    if (motion.fill) addFillTracks(tracks, node, *motion.fill);
    return tracks;
}

Tween start(Owner owner, Motion motion, std::vector<Track> tracks, bool relative = false) {
    if (!owner.alive()) return {};
    const double dueMs = elapsedMs() + (motion.delay > 0 ? motion.delay : 0);
    return Tween(world().tweens.add({{std::move(owner), dueMs}, std::move(motion), std::move(tracks), relative}));
}

void begin(RunningTween& tween) {
    tween.begun = true;
    call(tween.motion.onStart);
    for (Track& track : tween.tracks) {
        track.start = track.read();
        if (tween.relative) track.end += track.start;
    }
}

void finishRound(RunningTween& tween, double nowMs) {
    const Motion& motion = tween.motion;
    if (motion.iterations < 0 || ++tween.roundsDone < motion.iterations) {
        tween.dueMs = std::max(tween.dueMs + motion.time, nowMs - motion.time);
        call(motion.onRepeat);
    } else {
        tween.ended = true;
        call(motion.onComplete);
    }
}

void advanceOne(RunningTween& tween, double nowMs) {
    if (!tween.isDue(nowMs)) return;
    if (!tween.begun) begin(tween);
    if (!tween.active()) return;

    const double passedMs = nowMs - tween.dueMs;
    const bool roundOver = !(passedMs + detail::timeTolerance < tween.motion.time);
    const double progress = ease(tween.motion.easing, roundOver ? 1 : passedMs / tween.motion.time);
    for (const Track& track : tween.tracks)
        track.write(std::lerp(track.start, track.end, progress));
    if (roundOver && tween.active()) finishRound(tween, nowMs);
}

void cancelOne(RunningTween& tween) {
    tween.ended = true;
    call(tween.motion.onCancel);
}

void pauseOne(RunningTween& tween) {
    tween.pause(elapsedMs());
}

void resumeOne(RunningTween& tween) {
    tween.resume(elapsedMs());
}

using Command = void (*)(RunningTween&);

RunningTween* running(std::uint64_t id) {
    return detail::worldIfAny() ? world().tweens.find(id) : nullptr;
}

void forObject(Node target, Command command) {
    if (!target.alive()) return;
    world().tweens.forEach([&](RunningTween& tween) {
        if (tween.owner.node() == target.id()) command(tween);
    });
}

void forTag(std::string_view tag, Command command) {
    if (tag.empty()) return;
    world().tweens.forEach([&](RunningTween& tween) {
        if (tween.motion.tag == tag) command(tween);
    });
}

bool isProtected(const RunningTween& tween) {
    for (const detail::Object* object = detail::objectOf(tween.owner.node()); object; object = object->parent)
        if (object->tweensProtected) return true;
    return false;
}

void forUnprotected(Command command) {
    world().tweens.forEach([&](RunningTween& tween) {
        if (!isProtected(tween)) command(tween);
    });
}

} // namespace

void detail::Tweens::advance(double nowMs) const {
    forEach([nowMs](RunningTween& tween) { advanceOne(tween, nowMs); });
}

bool Tween::active() const {
    return running(id_) != nullptr;
}

void Tween::cancel() const {
    if (RunningTween* tween = running(id_)) cancelOne(*tween);
}

void Tween::pause() const {
    if (RunningTween* tween = running(id_)) pauseOne(*tween);
}

void Tween::resume() const {
    if (RunningTween* tween = running(id_)) resumeOne(*tween);
}

namespace tween {

Tween to(Node target, Motion motion) {
    std::vector<Track> tracks = tracksOf(target, motion);
    return start(target, std::move(motion), std::move(tracks));
}

Tween from(Node target, Motion motion) {
    std::vector<Track> tracks = tracksOf(target, motion);
    for (Track& track : tracks)
        track.write(std::exchange(track.end, track.read()));
    return start(target, std::move(motion), std::move(tracks));
}

Tween by(Node target, Motion motion) {
    std::vector<Track> tracks = tracksOf(target, motion);
    return start(target, std::move(motion), std::move(tracks), true);
}

Tween value(Owner owner, double start, double end, Motion motion, std::function<void(double)> apply) {
    std::vector<Track> tracks;
    if (apply) tracks.push_back({[start] { return start; }, std::move(apply), end});
    return torva::start(std::move(owner), std::move(motion), std::move(tracks));
}

Tween fadeOutAndRemove(Node target, double time, Action done) {
    const auto finish = [target, done = std::move(done)] {
        target.remove();
        call(done);
    };
    return to(target, {.time = time, .alpha = 0, .onComplete = finish});
}

void cancel(Node target) {
    forObject(target, cancelOne);
}
void cancel(std::string_view tag) {
    forTag(tag, cancelOne);
}
void pause(Node target) {
    forObject(target, pauseOne);
}
void pause(std::string_view tag) {
    forTag(tag, pauseOne);
}
void resume(Node target) {
    forObject(target, resumeOne);
}
void resume(std::string_view tag) {
    forTag(tag, resumeOne);
}
void cancelAll() {
    forUnprotected(cancelOne);
}
void pauseAll() {
    forUnprotected(pauseOne);
}
void resumeAll() {
    forUnprotected(resumeOne);
}

void protect(Node target) {
    if (detail::Object* object = detail::objectOf(target.id())) object->tweensProtected = true;
}

} // namespace tween
} // namespace torva
