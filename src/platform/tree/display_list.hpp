#pragma once

#include "platform/tree/region.hpp"

namespace torva::detail {

/// One body to draw, with all that its place in the tree comes to.
struct DrawItem {
    Body body;
    Bounds box;          ///< In the body's coordinates.
    Transform toContent; ///< From the body's coordinates.
    Bounds reach;        ///< On the screen, before any clip.
    Color fill;
    double alpha = 1;
    Blend blend = Blend::Normal;
    std::shared_ptr<const Effect> effect;
    std::shared_ptr<const Region> region;
};

/// A picture as a list of what to draw, back to front. It does not depend on the tree, so it can be kept and drawn
/// later, or never.
struct DisplayList {
    Bounds view = screenBox(); ///< The part of the screen that it shows.
    bool opaque = true;        ///< Whether the ground is black or transparent.
    std::vector<DrawItem> items;

    /// Replaces the items with what can be seen of the object.
    void record(const Object& subject);
};

} // namespace torva::detail
