#pragma once

#include "localserver/frame/answer.hpp"

#include <functional>

/// How a feature that lists stages takes part in their battles. docs/battle.md tells the whole story.
namespace torva::server {

class Player;

enum class BattleKind { Main, Daily, Event, Tower, EventRaid, Chara, GuildRaid, GvgRaid, WorldRaid, Demo };

/// One battle, from its start request to its result.
struct Sortie {
    BattleKind kind = BattleKind::Main;
    int teamNo = 1;
    /// The sortie's own copy of a row of `battle_stage`; absent when the request named none of this kind.
    Record stage;

    [[nodiscard]] int stageNo() const { return stage["no"].integer(); }
};

struct BattleOutcome {
    bool won = false;
    bool firstClear = false;
    std::int64_t damage = 0; ///< Of the raids that report it.
};

/// Every member is optional. The request's own items are at `player.call()`.
struct BattleHost {
    /// Runs before anything is charged. It may refuse, count an attempt, and replace or change the stage and the team.
    std::function<Refused(Player&, Sortie&)> admit;
    /// Adds to the start reply, or changes it.
    std::function<void(Player&, const Sortie&, Record& reply)> onStart;
    /// Runs after a loss too, and on a win once the stage's own rewards are in the reply.
    std::function<void(Player&, const Sortie&, const BattleOutcome&, Record& reply)> onResult;
    /// Every host hears every retreat, whether a battle was under way or not.
    std::function<void(Player&, Record& reply)> onRetreat;
};

} // namespace torva::server
