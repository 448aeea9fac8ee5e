#pragma once

#include <vector>

/// The rules of the craft info popup: where its rows and buttons stand and what its quantity slider counts.
namespace torva::old {

/// The count that a drag to that fraction of the track gives: a share of the largest count, rounded down, plus 1,
/// held within 1 and the largest.
[[nodiscard]] int craftDragCount(double fraction, int maxNum);
/// Plus and minus: one more while below the largest, one less while above 1.
[[nodiscard]] int craftStepCount(int count, int step, int maxNum);
/// The height of a skill row (counted from 1): lower by a row's height when the piece shows its element.
[[nodiscard]] double craftSkillRowY(int row, bool withElement);
/// The x of the option buttons: with layout 3, two labels stand at 70 and -70 and one at 0; any other layout shows
/// only the first label's button, at 0.
[[nodiscard]] std::vector<double> craftOptionXs(int layout, int labels);

} // namespace torva::old
