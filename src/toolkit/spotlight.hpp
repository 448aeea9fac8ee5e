#pragma once

#include "platform/node.hpp"

namespace torva {

struct SpotlightOptions {
    Point position; ///< Of the hole.
    double xScale = 1;
    double yScale = 1;
    bool nomask = false; ///< No hole; a tap anywhere removes the veil.
    double alpha = 1;
    /// Gets the group once the veil is dark, to put the hint on it.
    std::function<void(Group)> onShown;
    Action endFunc;
};

/// A dark veil with a hole that leaves one control visible and reachable. It stands for the group that it was given.
class Spotlight : public Chainable<Spotlight, Group> {
public:
    using Chainable::Chainable;

    /// Whether a veil is shown; `set` is then ignored.
    [[nodiscard]] bool setFlag() const;
    void set(SpotlightOptions options) const;
    /// Fades out and removes all that the group holds, but not the group.
    void remove(double time = 100) const;
};

Spotlight tutoInit(Group group);

} // namespace torva
