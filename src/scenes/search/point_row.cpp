#include "scenes/search/point_row.hpp"

#include "base/numbers.hpp"
#include "core/settings.hpp"
#include "toolkit/image.hpp"
#include "toolkit/label.hpp"

namespace torva::search {
namespace {

constexpr int slotCount = 10;
/// Points beyond the tenth cover the same slots again, so there is no use in drawing without end.
constexpr int mostPointsDrawn = 100;
constexpr double labelY = 140;

Point slotPlace(int slot, std::optional<double> y) {
    return {81.0 + 16 * slot, y.value_or(116 + 3 * slot)};
}

/// The points fill the row from its right end.
Point pointPlace(int point, std::optional<double> y) {
    const int lap = point / slotCount;
    if (y) *y -= 15 * (1 + lap);
    return slotPlace(slotCount - 1 - point % slotCount, y);
}

} // namespace

void drawPointRow(Group parent, const PointRow& row) {
    parent.removeChildren();
    for (int slot = 0; slot < slotCount; ++slot)
        setImage(parent, "image/ui/search_gage2.png").at(slotPlace(slot, row.y));
    for (int point = 0; point < std::min(row.points, mostPointsDrawn); ++point)
        setImage(parent, "image/ui/search_gage1.png").at(pointPlace(point, row.y));

    if (row.teamPower) {
        newText(parent, "戦闘力:", {.size = 11, .color = fontColor}).at(-15, labelY);
        newLabel(parent, formatNumber(*row.teamPower), 14, {7, labelY}, fontColor).fitWidth(60);
    }
    const TextStyle label{.size = 13, .color = rgb(255, 241, 0)};
    newText(parent, "Fever Gage", label).at(-105, labelY).rotated(-10);
    newText(parent, "Stamina", label).at(103, labelY).rotated(10);
}

} // namespace torva::search
