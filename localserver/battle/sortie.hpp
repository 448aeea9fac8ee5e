#pragma once

#include "localserver/handler.hpp"

/// The battle that an account has begun and not yet reported. A result counts only against it, and only once.
namespace torva::server::battle {

/// What the kinds of battle differ in.
struct KindRules {
    BattleKind kind;
    int startCode;
    int resultCode;
    TeamType teamType = TeamType::Quest;
    bool namesStage = true; ///< Otherwise a start without a stage takes the first that the player has not cleared.
    bool reportsDamage = false;
    bool offersContinue = false;
};
[[nodiscard]] std::span<const KindRules> allKinds();
[[nodiscard]] const KindRules& rulesOf(BattleKind kind);

/// An empty one when no feature hosts that kind.
[[nodiscard]] BattleHost hostOf(const Call& call, BattleKind kind);

/// Takes the place of any earlier one, which is thereby given up.
void beginSortie(Player& player, const Sortie& sortie);
[[nodiscard]] std::optional<Sortie> runningSortie(Player& player);
void endSortie(Player& player);

[[nodiscard]] Answer startBattle(Call& call, BattleKind kind);
[[nodiscard]] Answer finishBattle(Call& call, BattleKind kind);
[[nodiscard]] Answer continueBattle(Call& call);
[[nodiscard]] Answer retreat(Call& call);

} // namespace torva::server::battle
