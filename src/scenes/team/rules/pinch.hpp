#pragma once

#include "base/geometry.hpp"

#include <optional>
#include <vector>

namespace torva::team {

/// The fingers on one object, each known by the point at which it landed.
class Pinch {
public:
    /// Gives whether a pinch starts with this finger.
    bool land(Point finger);
    /// While a pinch runs, gives the fingers' distance as a multiple of the one at its start.
    std::optional<double> move(Point finger, Point position);
    /// Ends the running pinch; the next finger to land starts another.
    void lift(Point finger);
    [[nodiscard]] bool held() const { return !touches_.empty(); }

private:
    struct Touch {
        Point finger;
        Point position;
    };

    /// 0 when no other finger is held.
    [[nodiscard]] double distanceToAnother(Point finger, Point position) const;

    std::vector<Touch> touches_;
    double startDistance_ = 0;
};

} // namespace torva::team
