/*
 * Keeps what input must remember between events: the subscriptions, the touch under way, a tap
 * that may become a double one, and the one receiver of typing. Subscriptions and the receiver
 * each carry an owner; once that has gone they are passed over, until `sweep` hands them out.
 */
#pragma once

#include "platform/keyboard.hpp"

#include <optional>
#include <vector>

namespace torva::detail {

/// Takes the player's and the system's events to those who listen for them.
class Dispatcher {
public:
    template <class Signature>
    struct Subscription {
        Owner owner;
        std::function<Signature> listener;
    };
    // Shared, so a list copied for delivery keeps its entries in being while handlers run.
    template <class Signature>
    using Subscriptions = std::vector<std::shared_ptr<Subscription<Signature>>>;

    struct Typist {
        Owner owner;
        Bounds area;
        keyboard::Receiver receiver;
    };

    // Began starts a touch; the other phases count only while one is under way.
    void touch(TouchPhase phase, Point position);
    void cancelTouch();
    void key(const KeyEvent& event) const;
    void system(SystemEvent event) const;

    void setFocus(std::optional<NodeId> focus);
    /// Null when nothing receives typing.
    [[nodiscard]] std::shared_ptr<const Typist> typist() const;
    void setTypist(std::shared_ptr<Typist> typist);

    /// Hands over the listeners whose owners have gone, or all of them.
    void sweep(std::vector<std::shared_ptr<void>>& released, bool all = false);

    Subscriptions<void(const TouchEvent&)> stageListeners;
    Subscriptions<bool(const KeyEvent&)> keyListeners;
    Subscriptions<void(SystemEvent)> systemListeners;

private:
    struct Touch {
        Point start;
        Point position;
        // Bodies with a higher serial were made after the touch began and get no tap from it.
        std::uint64_t lastSerial = 0;
        bool strayed = false;
        std::optional<NodeId> focus;
    };
    struct Tap {
        Point position;
        double timeMs = 0;
    };

    void deliver(const TouchEvent& event, std::optional<NodeId> focus) const;
    void finishTouch(const TouchEvent& event);
    [[nodiscard]] int countTap(Point position);

    std::optional<Touch> touch_;
    // Empty after a double tap.
    std::optional<Tap> firstTap_;
    std::shared_ptr<Typist> typist_;
};

} // namespace torva::detail
