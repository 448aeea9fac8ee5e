/*
 * Picks and orders the rows of the quest lists, and works out which entry a curve or a dial has in
 * focus. Positions count from 1, and 1 is also the answer when nothing else fits.
 */
#include "scenes/quest/rules/selection.hpp"

#include <algorithm>
#include <cmath>
#include <set>

namespace torva::quest {

std::vector<Record> consecutiveRows(const Record& rows) {
    std::vector<Record> found;
    // Stops at the first gap: with keys 1, 2 and 4, only the first two are taken.
    for (int position = 1; rows[position].present(); ++position)
        found.push_back(rows[position]);
    return found;
}

std::vector<Record> byStageNo(const Record& rows) {
    std::vector<Record> sorted = rows.values();
    std::ranges::stable_sort(sorted, {}, [](const Record& row) { return row["stage_no"].number(); });
    return sorted;
}

std::vector<Record> onePerNumber(const Record& rows) {
    std::vector<Record> kept;
    std::set<int> seen;
    for (const Record& row : rows.valuesByKey())
        if (seen.insert(row[1].integer()).second) kept.push_back(row);
    return kept;
}

int dailyPosition(const std::vector<Record>& rows, std::optional<int> dailyType) {
    for (int i = 0; dailyType && i < std::ssize(rows); ++i)
        if (rows[i]["daily_type"].is(*dailyType)) return i + 1;
    return 1;
}

int curve::nearestPosition(double start, int count) {
    // Keeps rounding from deciding a tie.
    constexpr double tolerance = 1e-9;
    const auto distanceOf = [start](int position) { return std::abs(startFocusing(position) - start); };
    int best = 1;
    // A position must be nearer by more than the tolerance, so a tie stays with the lower one.
    for (int position = 2; position <= count; ++position)
        if (distanceOf(position) < distanceOf(best) - tolerance) best = position;
    return best;
}

namespace dial {

Point placeOf(int position, double rotation) {
    const double angle = radians(rotation - rotationFacing(position));
    return {-180 * std::cos(angle), -150 * std::sin(angle)};
}

std::optional<double> dragged(double rotation, Point start, Point now) {
    if (start == Point{} || now == Point{}) return std::nullopt;
    const double cross = start.x * now.y - start.y * now.x;
    // Gives the angle between the two points without a sign, at most 180; the sign of `cross`
    // supplies the direction. From 175, a positive quarter turn gives 265, which wraps to -95.
    const double swept = degrees(std::atan2(std::abs(cross), start.x * now.x + start.y * now.y));
    rotation += cross > 0 ? swept : -swept;
    if (rotation > 180) rotation -= 360;
    if (rotation < -180) rotation += 360;
    return std::floor(rotation);
}

int nearestPosition(double rotation, int count) {
    constexpr double halfStep = rotationFacing(2) / 2;
    if (rotation < -halfStep) rotation += 360;
    // Past the last position the dial has an empty arc, whose halves go to the last position and
    // to the first. If the last faces 240, it holds up to 300, and beyond that 1 is nearest.
    const double halfEmptyArc = (360 - rotationFacing(count)) / 2;
    for (int position = count; position > 1; --position) {
        const double past = rotation - rotationFacing(position);
        if (past > -halfStep && past <= (position == count ? halfEmptyArc : halfStep)) return position;
    }
    return 1;
}

double restingRotation(int position, double released) {
    const double facing = rotationFacing(position);
    // Keeps the result within half a turn of 0, so 270 becomes -90. At exactly 180 the sign of the
    // released rotation decides, so the dial does not swing all the way round.
    return facing > 180 || (facing == 180 && released < 0) ? facing - 360 : facing;
}

} // namespace dial
} // namespace torva::quest
