/*
 * Decides what, if anything, keeps the player from opening an upper class, and maps class numbers
 * to the rows they belong to. classObstacle gets its requirements through requirementsOf, then
 * weighs the coins and materials held against the entry's costs.
 */
#include "scenes/team/growth/rules/classes.hpp"

#include "core/game_state.hpp"
#include "core/settings.hpp"

#include <algorithm>

namespace torva::team {

bool ClassRequirement::met() const {
    const Record owned = USER_DATA()["chara_players"][classNo];
    return owned.present() && owned["level"].integer() >= level;
}

std::vector<ClassRequirement> requirementsOf(const Record& upperClass) {
    std::vector<ClassRequirement> requirements;
    // Key order matters to otherClassOfRow, which keeps the last match.
    for (const Record& pair : upperClass["class_level"].valuesByKey())
        requirements.push_back({pair[1].integer(), pair[2].integer()});
    return requirements;
}

int rowOfClass(int classNo) {
    // Class 7 belongs to row 2, while 5 stays 5. The result is a row only for class numbers from 1
    // to 10.
    return classNo > classRows ? classNo - classRows : classNo;
}

int otherClassOfRow(int row, const std::vector<Record>& upperClasses) {
    int other = 1;
    for (const Record& upperClass : upperClasses)
        for (const ClassRequirement& requirement : requirementsOf(upperClass))
            if (requirement.classNo != row) other = requirement.classNo;
    return other;
}

ClassObstacle classObstacle(const Record& upperClass) {
    const auto lacking = [](const Record& cost) { return itemCount(cost[1].integer()) < cost[2].number(); };
    // An entry without requirements passes, as all_of is true for an empty list.
    if (!std::ranges::all_of(requirementsOf(upperClass), &ClassRequirement::met)) return ClassObstacle::Levels;
    if (itemCount(ITEM_NO_COIN) < upperClass["coin"].number()) return ClassObstacle::Coins;
    if (std::ranges::any_of(upperClass["cost"].values(), lacking)) return ClassObstacle::Materials;
    return ClassObstacle::None;
}

} // namespace torva::team
