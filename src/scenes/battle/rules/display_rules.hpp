#pragma once

#include "scenes/battle/rules/unit.hpp"

/// What a presenter works out from the battle's state: the lines of a unit's states, icons, and the frames of hits.
namespace torva::battle {

/// An icon of a unit's row, which is also a row of its detail window.
struct StateLine {
    std::string iconPath;
    std::string description;
    std::string duration;
    std::string count; ///< Empty unless a count is shown.
};
[[nodiscard]] std::vector<StateLine> stateLines(const Unit& unit, std::string_view suddenDeathText);

/// The unit's icon in the order strip.
[[nodiscard]] std::string orderIconPath(const Unit& unit);

/// Moves hit frames that lie beyond an animation's end back inside it, though never before its first frame.
[[nodiscard]] std::vector<int> fitHitFrames(std::vector<int> frames, int frameCount);

} // namespace torva::battle
