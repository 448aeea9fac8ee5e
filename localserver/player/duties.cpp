/*
 * Tracks per character whether it is away and how many guild battles it has left today. Dispatch
 * lies in lasting state, while the battle counts lie in daily state, which starts empty each day.
 * Spending and waking both change a count through addGvgBattles.
 */
#include "localserver/player/duties.hpp"

namespace torva::server {
namespace {

constexpr int gvgBattlesADay = 2;

void addGvgBattles(Player& player, int charaNo, int count) {
    player.dailyState("gvg_battles_left").set(charaNo, gvgBattlesLeft(player, charaNo) + count);
}

} // namespace

bool isDispatched(Player& player, int charaNo) {
    return player.state("dispatched")[charaNo].isSet();
}

void setDispatched(Player& player, const std::vector<int>& charas, bool away) {
    for (const int no : charas)
        player.state("dispatched").set(no, away ? Record(true) : Record());
}

int gvgBattlesLeft(Player& player, int charaNo) {
    // No entry means an untouched day, so the first battle spent writes 2 - 1 = 1.
    return player.dailyState("gvg_battles_left")[charaNo].integer(gvgBattlesADay);
}

Refused spendGvgBattle(Player& player, const Team& team) {
    for (const int no : membersOf(team)) {
        if (gvgBattlesLeft(player, no) <= 0) return Refusal{"休憩中のキャラがいるため出撃できません"};
        addGvgBattles(player, no, -1);
    }
    return std::nullopt;
}

Refused wakeChara(Player& player, int charaNo) {
    if (gvgBattlesLeft(player, charaNo) > 0) return std::nullopt;
    // Charged before the battle is added, so a refused payment leaves the count at 0.
    if (auto refusal = player.charge(item::freeCrystal, wakingPrice)) return refusal;
    addGvgBattles(player, charaNo, 1);
    return std::nullopt;
}

} // namespace torva::server
