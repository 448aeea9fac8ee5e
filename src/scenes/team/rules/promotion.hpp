#pragma once

#include "base/record.hpp"

/// What stands between a character and its next rank or awakening.
namespace torva::team {

inline constexpr int awakeningRank = 5;
inline constexpr int awakeningChoices = 3;

/// Of a list of [item number, count], only the first entry is shown and tested.
struct MaterialCost {
    int no = 0;
    double count = 0;

    [[nodiscard]] static std::optional<MaterialCost> firstOf(const Record& costs);
    [[nodiscard]] bool affordable() const;
};

/// A cost that is not given counts as paid.
[[nodiscard]] bool coinsSuffice(const Record& cost);

enum class Obstacle { None, TopRank, TopAwakening, RankTooLow, Materials, Coins, NoChoice };

[[nodiscard]] Obstacle rankUpObstacle(const Record& rankUp);
[[nodiscard]] Obstacle awakeningObstacle(const Record& chara, const Record& breakUp, bool costChosen);

} // namespace torva::team
