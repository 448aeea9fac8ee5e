#pragma once

#include "base/geometry.hpp"

#include <algorithm>
#include <vector>

namespace torva::skeletal {

/// How a value travels from one key to the next.
struct Curve {
    enum class Kind { Linear, Stepped, Bezier };

    Kind kind = Kind::Linear;
    Point first; ///< The control points of a curve from (0, 0) to (1, 1).
    Point second;

    /// How far the value has come at that share of the time.
    [[nodiscard]] double at(double share) const;
};

template <class Value>
struct Key {
    double time = 0;
    Value value;
    Curve curve;
};

/// In order of time.
template <class Value>
using Timeline = std::vector<Key<Value>>;

/// The last key at or before the time; null before the first.
template <class Value>
[[nodiscard]] const Key<Value>* keyAt(const Timeline<Value>& timeline, double time) {
    const auto next = std::upper_bound(timeline.begin(), timeline.end(), time,
                                       [](double wanted, const Key<Value>& key) { return wanted < key.time; });
    return next == timeline.begin() ? nullptr : &*(next - 1);
}

} // namespace torva::skeletal
