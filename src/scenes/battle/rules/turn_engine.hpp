#pragma once

#include "scenes/battle/rules/field.hpp"

namespace torva::battle {

/// Moves a battle from wave to wave, turn to turn and actor to actor, and decides it. Its phases stand in the order in
/// which they run; each starts its presentation and names the phase to follow.
class TurnEngine {
public:
    TurnEngine(BattleSetup setup, Random& random, Presenter& presenter) : field_(std::move(setup), random, presenter) {}

    void start();
    void retreat();

    [[nodiscard]] Field& field() { return field_; }
    [[nodiscard]] int waveNo() const { return waveNo_; }
    [[nodiscard]] int turnNo() const { return turnNo_; }
    [[nodiscard]] bool won() const { return won_; }
    [[nodiscard]] bool finished() const { return finished_; }

private:
    using Phase = void (TurnEngine::*)();

    [[nodiscard]] Step step(Phase phase);
    /// The delay is that of speed 1.
    void setNextPhase(Phase phase, double ms);
    [[nodiscard]] Step later(Phase phase, double ms);

    void addEnemies(int waveNo);
    void moveWave();
    void enterWave();
    void changeRows(bool animated, Step next);

    void decisionOrder();

    void startTurn();
    void runStageEvent(bool afterTurnStart, Phase next);
    void checkAfterStageEvent(Phase next);
    void openTurn();
    void fireDelayedBuffs(const Gathering& effects);
    void applyPassives(const Gathering& effects);
    void applySuddenDeath(const Gathering& effects);
    void beginActions();

    void actionPhase();
    void damagePhase();
    void chargePhase();
    void passToNextActor();
    bool findActor();

    void endTurn();
    void closeTurn();

    void offerContinue();
    void continueBattle();
    void decide(bool won);
    void resultPhase();
    void finish();

    Field field_;
    StageEvent stageEvent_;
    std::vector<OrderEntry> actionOrder_;
    std::size_t actorIndex_ = 0;
    int attackCount_ = 0; ///< Actions that the current entry has taken.
    int waveNo_ = 0;
    int turnNo_ = 0;
    int suddenDeathCount_ = 0;
    bool won_ = false;
    bool finished_ = false;
};

} // namespace torva::battle
