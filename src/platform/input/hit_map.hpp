#pragma once

#include "platform/tree/region.hpp"

namespace torva::detail {

/// Where on the screen the listening objects can be hit. It holds only until the tree next changes.
class HitMap {
public:
    /// A body that listens, or lies in a group that does.
    struct Target {
        const Object* object;
        Bounds bounds; ///< On the screen, as far as it is not clipped.
        Transform toContent;
        SharedRegion region;
    };

    explicit HitMap(const Object& stage);

    /// Back to front.
    [[nodiscard]] const std::vector<Target>& targets() const { return targets_; }
    /// The listening objects in the order in which an event at the point comes to them, leaving out the bodies made
    /// after that serial number.
    [[nodiscard]] std::vector<const Object*> route(Point point, std::uint64_t lastSerial = UINT64_MAX) const;

private:
    std::vector<Target> targets_;
};

} // namespace torva::detail
