#pragma once

#include "platform/node.hpp"

namespace torva {

/// A figure moved by bones, standing upright with its root at the group's origin. It moves only when advanced.
class Skeleton : public Chainable<Skeleton, Group> {
public:
    using Chainable::Chainable;

    /// These give false, and change nothing, for a name that the file lacks.
    bool setSkin(std::string_view name) const;
    /// Blends over from what the track played before. Higher tracks are laid over lower ones.
    bool setAnimation(std::string_view name, bool loop, int track = 0) const;
    [[nodiscard]] bool hasAnimation(std::string_view name) const;

    /// Moves all tracks on and shows the pose; 0 shows the present one.
    void advance(double seconds) const;
    /// Shows the pose at that time of the track's animation, without blending or events.
    void seek(double seconds, int track = 0) const;
    /// Whether it advances by itself every frame; off at first.
    void setPlaying(bool playing) const;

    [[nodiscard]] std::string animation(int track = 0) const;
    /// Seconds into the animation: it wraps in a loop, and otherwise stops at the duration.
    [[nodiscard]] double time(int track = 0) const;
    /// What `time` was before the last advance.
    [[nodiscard]] double previousTime(int track = 0) const;
    [[nodiscard]] double duration(int track = 0) const;
    /// In the group's coordinates.
    [[nodiscard]] std::optional<Point> bonePosition(std::string_view name) const;
};

struct SkeletonEvent {
    enum class Kind { Start, Interrupt, End, Dispose, Complete, Keyed };

    Kind kind = Kind::Start;
    int track = 0;
    std::string animation;
    std::string name; ///< Of an event keyed in the animation.
};

struct SkeletonOptions {
    std::string atlas;    ///< The atlas text; the page images lie beside it.
    std::string skeleton; ///< The JSON file.
    Folder folder = Folder::Documents;
    double scale = 1; ///< Of the figure within the group, whose own scale stays 1.
    double mixSeconds = 0;
    std::function<void(const SkeletonEvent&)> onEvent;
};

/// The figure in its setup pose; dead when a file is missing or garbled.
Skeleton newSkeleton(Group parent, SkeletonOptions options);

} // namespace torva
