#pragma once

#include "base/random.hpp"
#include "scenes/battle/rules/battle_setup.hpp"
#include "scenes/battle/rules/instant_presenter.hpp"
#include "scenes/battle/rules/sequencer.hpp"

namespace torva::battle {

enum class Voice { Attack, Attacked, Skill, Unable, Victory, Failure };

/// What every rule works on: the units, the source of chance and the way to the presenter.
class Field {
public:
    Field(BattleSetup battleSetup, Random& source, Presenter& presenter);

    const BattleSetup setup;
    Random& random;
    Sequencer steps;
    Units players;
    Units enemies; ///< Of the current wave.
    Units all;     ///< With the enemies of earlier waves.
    Units firstAttackers;
    Unit* focusTarget = nullptr;
    double enemyHealTotal = 0;
    int speedLevel = 1;

    /// Builds a unit, enters it in the lists and rolls its first strike.
    Unit& addUnit(const Record& data, Side side, int index);
    [[nodiscard]] Unit& unit(int id) { return units_.at(id); }
    [[nodiscard]] const Units& alliesOf(const Unit& unit) const {
        return unit.side == Side::Player ? players : enemies;
    }
    [[nodiscard]] const Units& foesOf(const Unit& unit) const { return unit.side == Side::Player ? enemies : players; }
    /// The standing players, then the standing enemies.
    [[nodiscard]] Units standing() const;

    /// Whether a draw from 1 to 100 is at most that percentage. What is certain takes no draw.
    [[nodiscard]] bool chance(double percent);

    [[nodiscard]] Presenter& presenter() { return *presenter_; }
    /// A completion for the presenter. Without a step, nothing waits for it.
    [[nodiscard]] Done then(Step next = {});
    void playEffect(const Unit& unit, const Effect& effect, Step next = {});
    /// Monsters have no voice.
    void speak(const Unit& unit, Voice voice);
    /// From now on nothing is shown and nothing goes on, though the running step ends in peace.
    void close();

private:
    std::deque<Unit> units_;
    Presenter* presenter_;
    InstantPresenter nobody_;
};

[[nodiscard]] int countStanding(const Units& units);

} // namespace torva::battle
