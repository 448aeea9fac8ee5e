#pragma once

#include "base/geometry.hpp"
#include "base/record.hpp"

#include <optional>
#include <vector>

/// Where the stage selectors stand their entries, and which one a gesture chooses. Positions are counted from 1.
namespace torva::quest {

/// The rows under 1, 2, 3 and so on, up to the first that is missing.
[[nodiscard]] std::vector<Record> consecutiveRows(const Record& rows);
/// The rows by ascending `stage_no`.
[[nodiscard]] std::vector<Record> byStageNo(const Record& rows);
/// Of the rows that begin with the same item number, the first.
[[nodiscard]] std::vector<Record> onePerNumber(const Record& rows);
/// Of the daily row of that type; 1 when there is none.
[[nodiscard]] int dailyPosition(const std::vector<Record>& rows, std::optional<int> dailyType);

namespace curve {

inline constexpr double focus = 0.5;
inline constexpr double gap = 0.12;

/// The parameter of the first entry while that one stands at the focus.
[[nodiscard]] constexpr double startFocusing(int position) {
    return focus - (position - 1) * gap;
}

/// Of two that are equally near the focus, the earlier.
[[nodiscard]] int nearestPosition(double start, int count);

} // namespace curve

/// Rotations are in degrees.
namespace dial {

[[nodiscard]] constexpr double rotationFacing(int position) {
    return (position - 1) * 18.0;
}

[[nodiscard]] Point placeOf(int position, double rotation);
/// Where a drag has turned the dial; both points are measured from its centre. Nothing when one of them lies on it.
[[nodiscard]] std::optional<double> dragged(double rotation, Point start, Point now);
/// The first and the last entry share the arc on which none stands.
[[nodiscard]] int nearestPosition(double rotation, int count);
/// The rotation that faces the entry, by the short way from a released one.
[[nodiscard]] double restingRotation(int position, double released);

} // namespace dial
} // namespace torva::quest
