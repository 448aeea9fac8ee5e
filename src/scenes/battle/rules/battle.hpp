#pragma once

#include "scenes/battle/rules/battle_setup.hpp"
#include "scenes/battle/rules/presenter.hpp"

#include <memory>

namespace torva {
class Random;
}

namespace torva::battle {

class TurnEngine;

inline constexpr int topSpeedLevel = 3;

/// One battle from its first wave to its outcome, and the player's controls over it. It may be destroyed at any
/// moment: the presenter is not called again, and the completions that it still holds do nothing.
class Battle {
public:
    /// The source of chance and the presenter must outlive the battle.
    Battle(BattleSetup setup, Random& random, Presenter& presenter);
    ~Battle();
    Battle(const Battle&) = delete;
    Battle& operator=(const Battle&) = delete;

    /// Builds the team and the first wave and begins. Call it once.
    void start();

    /// From 1 to `topSpeedLevel`, at which skills have neither voice nor cut-in.
    void setSpeedLevel(int level);
    /// While the switch is off, a charged skill is held back.
    void toggleSkillAuto(const Unit& player);
    /// Asks for a row change at the end of the turn, or takes that back. Does nothing in the arena.
    void toggleRowChange(const Unit& player);
    /// Marks or unmarks the enemy that the team prefers, in the types that allow it.
    void toggleFocus(const Unit& enemy);
    /// Drops whatever is under way and ends the battle as lost, unless it has finished.
    void retreat();

    [[nodiscard]] const BattleSetup& setup() const;
    [[nodiscard]] const Units& players() const;
    /// Those of the current wave.
    [[nodiscard]] const Units& enemies() const;
    [[nodiscard]] const Unit* focusTarget() const;
    [[nodiscard]] int speedLevel() const;
    [[nodiscard]] int waveNo() const;
    [[nodiscard]] int turnNo() const;
    /// What the raid counter shows.
    [[nodiscard]] double damageDealt() const;
    [[nodiscard]] double enemyHealTotal() const;
    [[nodiscard]] bool finished() const;
    [[nodiscard]] bool won() const;

private:
    std::shared_ptr<TurnEngine> engine_;
};

} // namespace torva::battle
