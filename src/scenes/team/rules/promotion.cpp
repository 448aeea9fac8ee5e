#include "scenes/team/rules/promotion.hpp"

#include "core/game_state.hpp"
#include "core/settings.hpp"

namespace torva::team {

std::optional<MaterialCost> MaterialCost::firstOf(const Record& costs) {
    if (costs[1].empty()) return std::nullopt;
    return MaterialCost{costs[1][1].integer(), costs[1][2].number()};
}

bool MaterialCost::affordable() const {
    return itemCount(no) >= count;
}

bool coinsSuffice(const Record& cost) {
    return itemCount(ITEM_NO_COIN) >= cost.number();
}

Obstacle rankUpObstacle(const Record& rankUp) {
    if (rankUp.empty()) return Obstacle::TopRank;
    const auto material = MaterialCost::firstOf(rankUp["cost"]);
    if (!material || !material->affordable()) return Obstacle::Materials;
    return coinsSuffice(rankUp["coin"]) ? Obstacle::None : Obstacle::Coins;
}

Obstacle awakeningObstacle(const Record& chara, const Record& breakUp, bool costChosen) {
    if (chara["rank"].number() < awakeningRank) return Obstacle::RankTooLow;
    if (breakUp.empty()) return Obstacle::TopAwakening;
    if (!coinsSuffice(breakUp["coin"])) return Obstacle::Coins;
    return costChosen ? Obstacle::None : Obstacle::NoChoice;
}

} // namespace torva::team
