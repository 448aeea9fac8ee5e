#pragma once

#include "scenes/battle/rules/battle_setup.hpp"

/// What a battle says to the server, what it makes of the result reply, and where it leads afterwards.
namespace torva::battle {

class Battle;

/// A request's code and its items, in the order in which they are sent.
struct BattleRequest {
    int code = 0;
    std::vector<std::pair<std::string, std::string>> items;
};

/// Nothing for a debug battle.
[[nodiscard]] std::optional<BattleRequest> startRequest(const BattleSetup& setup);
[[nodiscard]] BattleRequest continueRequest();
[[nodiscard]] BattleRequest retreatRequest();
/// Nothing for a demo or a debug battle, which take `resultRoute` at once.
[[nodiscard]] std::optional<BattleRequest> resultRequest(const Battle& battle);

[[nodiscard]] std::string retreatQuestion(BattleType type);
[[nodiscard]] std::string continueQuestion(int cost);

struct ResultRewards {
    std::vector<Record> toFile; ///< In filing order. `level_up_chara` is not among them: it waits for its window.
    std::vector<Record> rewards;
    std::vector<Record> bonuses;
    std::optional<int> newCharaNo;
};
[[nodiscard]] ResultRewards readRewards(const Record& resultReply);

/// A key to be set to 1 in one of the files behind the "new" badges.
struct Badge {
    std::string_view file;
    std::string key;
};
[[nodiscard]] std::vector<Badge> newBadges(BattleType type, const Record& resultReply);

struct Route {
    std::string_view scene;
    Record post;
    Record scenario; ///< Played before the switch, when present.
};
/// With an absent reply it is the plain way back to the battle type's scene, as after a refused result.
[[nodiscard]] Route resultRoute(const BattleSetup& setup, const Record& resultReply);
[[nodiscard]] Route retreatRoute(const BattleSetup& setup);

} // namespace torva::battle
