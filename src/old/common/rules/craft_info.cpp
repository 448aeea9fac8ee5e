/*
 * Works out the counts and positions of the craft popup from the numbers passed in, and keeps no
 * state.
 */
#include "old/common/rules/craft_info.hpp"

#include <algorithm>
#include <cmath>

namespace torva::old {

int craftDragCount(double fraction, int maxNum) {
    // With a largest count of 10, a fraction of 0.35 gives 3 + 1 = 4; a fraction of 1 gives 11,
    // which is held to 10.
    const int count = static_cast<int>(std::floor(maxNum * fraction)) + 1;
    // A largest count of 0 still gives 1, and the upper bound never falls below the lower one.
    return std::clamp(count, 1, std::max(1, maxNum));
}

int craftStepCount(int count, int step, int maxNum) {
    if (step > 0 && count < maxNum) return count + 1;
    if (step < 0 && count > 1) return count - 1;
    return count;
}

// The first row stands at 44.2, or at 59.2 with the element.
double craftSkillRowY(int row, bool withElement) {
    return (withElement ? 46 : 31) + 13.2 * row;
}

std::vector<double> craftOptionXs(int layout, int labels) {
    if (labels <= 0) return {};
    if (layout == 3 && labels >= 2) return {70, -70};
    return {0};
}

} // namespace torva::old
