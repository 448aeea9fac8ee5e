/*
 * Carries touches, keys and system events from the world's dispatcher to the listeners on tree
 * objects and to the subscribers. A touch goes to the object in focus alone or, without one, down
 * the route under the finger and then to the stage; its end may add a tap. Keys go to the receiver
 * of typing first, then to the subscribers, newest first. Handlers may change the tree, the lists
 * or the touch itself, so routes and lists are copied before the first one runs.
 */
#include "platform/input/dispatcher.hpp"

#include "platform/input/hit_map.hpp"
#include "platform/node.hpp"
#include "platform/world.hpp"

#include <algorithm>

namespace torva {
namespace detail {
namespace {

// In content units and inclusive: a finger 10 away can still tap. Straying further is final, even
// if the finger comes back.
constexpr double tapSlop = 10;
constexpr double doubleTapSlop = 24;
// Inclusive, like the distance above.
constexpr double doubleTapMs = 400;

/// Who would hear an event there. Handlers change the tree, so the route is settled before the first one runs.
template <class Listener>
std::vector<NodeId> hearers(Listeners<Listener> Object::*kind, Point point, std::uint64_t lastSerial = UINT64_MAX) {
    std::vector<NodeId> ids;
    // Pointers from the map hold only until the tree changes, so only ids are kept; `offer` looks
    // each one up again.
    for (const Object* object : HitMap(world().tree.stage()).route(point, lastSerial))
        if (!(object->*kind).empty()) ids.push_back(object->id);
    return ids;
}

/// Whether the object took the event.
template <class Listener, class Event>
bool offer(NodeId id, Listeners<Listener> Object::*kind, const Event& event) {
    const Object* object = objectOf(id);
    // An earlier handler may have removed the object; the event then goes on to the next.
    if (!object) return false;
    bool taken = false;
    // Runs over a copy, so a listener added during the event waits for the next one.
    for (const auto& listener : Listeners<Listener>(object->*kind)) {
        // Asked again before each call, since the listener before may have removed this one or the
        // whole object. The lookup by id must come first, as `object` may be used only while the
        // id still resolves.
        const bool stillListens =
            objectOf(id) && std::count(std::begin(object->*kind), std::end(object->*kind), listener) > 0;
        // There is no early return: every listener still on this object hears the event, and
        // taking it only keeps it from the objects behind.
        if (stillListens && (*listener)(event)) taken = true;
    }
    return taken;
}

/// The list is a copy, since a listener may subscribe another.
template <class Event, class Signature>
void broadcast(Dispatcher::Subscriptions<Signature> subscriptions, const Event& event) {
    // The owner is checked just before each call, so one that an earlier listener has ended is
    // skipped.
    for (const auto& subscription : subscriptions)
        if (subscription->owner.alive()) subscription->listener(event);
}

template <class Signature>
void subscribe(Dispatcher::Subscriptions<Signature>& subscriptions, Owner owner, std::function<Signature> listener) {
    // Empty functions are dropped here, which lets `broadcast` and `key` call listeners without a
    // check.
    if (listener)
        subscriptions.push_back(std::make_shared<Dispatcher::Subscription<Signature>>(
            Dispatcher::Subscription<Signature>{std::move(owner), std::move(listener)}));
}

} // namespace

void Dispatcher::touch(TouchPhase phase, Point position) {
    if (phase == TouchPhase::Began) {
        // The touch under way ends first, so its listeners hear Cancelled before the new Began.
        cancelTouch();
        touch_ = Touch{.start = position, .lastSerial = world().tree.lastSerial()};
    }
    // Moves and ends that come without a Began, or after a cancel, are dropped.
    if (!touch_) return;
    touch_->position = position;
    // Written as a negation so that a distance that is not a number counts as straying too. From
    // (0, 0) to (6, 8) is 10 and may still be a tap; to (6, 9) is about 10.8 and may not.
    if (!(distance(position, touch_->start) <= tapSlop)) touch_->strayed = true;

    const TouchEvent event{phase, position, touch_->start, elapsedMs()};
    if (event.released())
        finishTouch(event);
    else
        deliver(event, touch_->focus);
}

void Dispatcher::cancelTouch() {
    // Ends the touch at its last known position.
    if (touch_) touch(TouchPhase::Cancelled, touch_->position);
}

void Dispatcher::deliver(const TouchEvent& event, std::optional<NodeId> focus) const {
    // The object in focus is the only one to hear the event, whether or not it takes it; neither
    // the route nor the stage is tried after it.
    if (focus) {
        offer(*focus, &Object::touchListeners, event);
        return;
    }
    for (const NodeId id : hearers(&Object::touchListeners, event.position))
        if (offer(id, &Object::touchListeners, event)) return;
    broadcast(stageListeners, event);
}

void Dispatcher::finishTouch(const TouchEvent& event) {
    // Emptied before any handler runs, so one that cancels the touch or sets a focus finds none
    // under way.
    const Touch touch = *std::exchange(touch_, std::nullopt);
    // No tap follows, and a first tap already waiting for its second stays as it was.
    if (event.phase == TouchPhase::Cancelled || touch.strayed) return deliver(event, touch.focus);

    // Settled before the end of the touch is delivered, since that may close or move what lies
    // under the finger.
    const std::vector<NodeId> route = hearers(&Object::tapListeners, event.position, touch.lastSerial);
    deliver(event, touch.focus);
    const TapEvent tap{event.position, countTap(event.position)};
    // A window that this very touch has closed still shields what lay beneath it.
    for (const NodeId id : route)
        if (!objectOf(id) || offer(id, &Object::tapListeners, tap)) return;
}

int Dispatcher::countTap(Point position) {
    // The earlier tap is used up whatever the outcome, so taps in one place at 0, 300 and 600 ms
    // count 1, 2 and 1.
    const std::optional<Tap> first = std::exchange(firstTap_, std::nullopt);
    if (first && elapsedMs() - first->timeMs <= doubleTapMs && distance(position, first->position) <= doubleTapSlop)
        return 2;
    // A tap too late or too far off to be a second one becomes the first of a new pair.
    firstTap_ = Tap{position, elapsedMs()};
    return 1;
}

void Dispatcher::key(const KeyEvent& event) const {
    // The shared pointer keeps the receiver in being while its own `onKey` runs, even if that
    // releases the keyboard.
    const auto field = typist();
    if (field && field->receiver.onKey && field->receiver.onKey(event)) return;
    for (const auto& subscription : decltype(keyListeners)(keyListeners.rbegin(), keyListeners.rend()))
        if (subscription->owner.alive() && subscription->listener(event)) return;
}

void Dispatcher::system(SystemEvent event) const {
    broadcast(systemListeners, event);
}

void Dispatcher::setFocus(std::optional<NodeId> focus) {
    // The focus belongs to the touch and ends with it; with no touch under way the call does
    // nothing.
    if (touch_) touch_->focus = focus;
}

std::shared_ptr<const Dispatcher::Typist> Dispatcher::typist() const {
    // A receiver whose owner has gone counts as none at once, even before `sweep` takes it out.
    return typist_ && typist_->owner.alive() ? typist_ : nullptr;
}

void Dispatcher::setTypist(std::shared_ptr<Typist> typist) {
    // Taken out before `onRelease` is called, so that callback already sees the keyboard as free.
    const std::shared_ptr<Typist> earlier = std::exchange(typist_, nullptr);
    if (earlier && earlier->owner.alive() && earlier->receiver.onRelease) earlier->receiver.onRelease();
    // A null is not stored, so a capture made inside `onRelease` outlasts a plain release.
    if (typist) typist_ = std::move(typist);
}

void Dispatcher::sweep(std::vector<std::shared_ptr<void>>& released, bool all) {
    const auto release = [&](auto& held) {
        // Moving leaves a null behind for the erase below. The listeners go to the caller's list
        // instead of being destroyed while these lists change. A receiver of typing swept this way
        // gets no `onRelease`.
        if (held && (all || !held->owner.alive())) released.push_back(std::move(held));
    };
    const auto sweepList = [&](auto& subscriptions) {
        std::for_each(subscriptions.begin(), subscriptions.end(), release);
        std::erase(subscriptions, nullptr);
    };
    sweepList(stageListeners);
    sweepList(keyListeners);
    sweepList(systemListeners);
    release(typist_);
}

} // namespace detail

using detail::world;

void onStageTouch(Owner owner, std::function<void(const TouchEvent&)> listener) {
    detail::subscribe(world().input.stageListeners, std::move(owner), std::move(listener));
}

void onKey(Owner owner, std::function<bool(const KeyEvent&)> listener) {
    detail::subscribe(world().input.keyListeners, std::move(owner), std::move(listener));
}

void onSystem(Owner owner, std::function<void(SystemEvent)> listener) {
    detail::subscribe(world().input.systemListeners, std::move(owner), std::move(listener));
}

bool tapWouldReach(NodeId node) {
    if (!detail::objectOf(node)) return false;
    return tapWouldReach(node, Node(node).contentBounds().center());
}

bool tapWouldReach(NodeId node, Point at) {
    const detail::Object* target = detail::objectOf(node);
    if (!target) return false;
    // Runs from front to back over every listener at the point, however new, until one that keeps
    // touches ends the search.
    for (const detail::Object* object : detail::HitMap(world().tree.stage()).route(at)) {
        // A label or picture inside the object is the object itself to a finger.
        for (const detail::Object* inside = object; inside; inside = inside->parent)
            if (inside == target) return true;
        if (!object->passesTouches) return false;
    }
    return false;
}

void releaseFocus() {
    world().input.setFocus(std::nullopt);
}

void keyboard::capture(Owner owner, const Bounds& area, Receiver receiver) {
    world().input.setTypist(std::make_shared<detail::Dispatcher::Typist>(
        detail::Dispatcher::Typist{std::move(owner), area, std::move(receiver)}));
}

void keyboard::release() {
    world().input.setTypist(nullptr);
}

bool keyboard::captured() {
    return world().input.typist() != nullptr;
}

bool keyboard::typing() {
    const auto typist = world().input.typist();
    // A receiver with only `onKey`, such as the native alert's, captures the keys without counting
    // as typing.
    return typist && typist->receiver.onText;
}

} // namespace torva
