#pragma once

#include "base/record.hpp"

/// The protagonist's classes, and what opens an upper one. An upper class is an entry of `extra_class`.
namespace torva::team {

inline constexpr int classRows = 5;

struct ClassRequirement {
    int classNo = 0;
    int level = 0;

    /// Never by a class of which the player has no record.
    [[nodiscard]] bool met() const;
};
[[nodiscard]] std::vector<ClassRequirement> requirementsOf(const Record& upperClass);

/// The base class that a class is, or hangs off.
[[nodiscard]] int rowOfClass(int classNo);
/// The last class that a row's upper classes require beside the row's own; 1 when there is none.
[[nodiscard]] int otherClassOfRow(int row, const std::vector<Record>& upperClasses);

/// The first that applies.
enum class ClassObstacle { None, Levels, Coins, Materials };
[[nodiscard]] ClassObstacle classObstacle(const Record& upperClass);

} // namespace torva::team
