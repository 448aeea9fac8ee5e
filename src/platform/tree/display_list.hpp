#pragma once

#include "platform/tree/region.hpp"

#include <deque>

namespace torva::detail {

/// One body to draw, with all that its place in the tree comes to. What it points to is held by the tree, or by its
/// list.
struct DrawItem {
    const Body* body = nullptr;
    /// The body's, when it is a picture, which the passes over the items ask about without going back to the body.
    const TextureData* picture = nullptr;
    Bounds box;          ///< In the body's coordinates.
    Transform toContent; ///< From the body's coordinates.
    Bounds reach;        ///< On the screen, before any clip.
    Color fill;
    double alpha = 1;
    Blend blend = Blend::Normal;
    const Effect* effect = nullptr;
    const Region* region = nullptr;
};

/// Where the items begin to show a picture other than that of the item before.
struct PictureChange {
    std::size_t item = 0;
    const TextureData* picture = nullptr;
};

/// A picture as a list of what to draw, back to front. One that is kept holds its own share of what it shows, so it
/// does not depend on the tree and can be drawn later, or never; one that is not is drawn before the tree changes,
/// and so takes no share of the bodies, which would cost two atomic counts an item.
struct DisplayList {
    Bounds view = screenBox(); ///< The part of the screen that it shows.
    bool opaque = true;        ///< Whether the ground is black or transparent.
    std::vector<DrawItem> items;
    /// Whether an item shows a capture or a blur, which are drawn before the pass that shows them.
    bool prepares = false;
    /// Whether an item is a text, whose glyphs must be in the atlas before the pass begins.
    bool writes = false;
    /// Since a busy frame shows the same pictures over and over, these are far fewer than the items.
    std::vector<PictureChange> pictureChanges;
    /// The items, back to front, that reach over the whole view, of which one may hide all that lies beneath it.
    std::vector<std::size_t> covering;
    /// The regions that the items lie in, which the walk made for clips and masks.
    std::vector<SharedRegion> regions;
    /// What a kept list's items show.
    std::unique_ptr<std::deque<Body>> bodies;
    std::vector<std::shared_ptr<const Effect>> effects;

    enum class Keeping { UntilTheTreeChanges, Always };

    /// Replaces the items with what can be seen of the object.
    void record(const Object& subject, Keeping keeping = Keeping::UntilTheTreeChanges);
    /// Lets go of the items and all that they hold, keeping the room for the next frame.
    void clear();
};

/// What an item must reach over to cover the view: nearly all of it.
[[nodiscard]] Bounds coveringView(const Bounds& view);

} // namespace torva::detail
