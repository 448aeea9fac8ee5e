#pragma once

#include "scenes/battle/rules/battle.hpp"
#include "scenes/battle/view/battle_hold.hpp"
#include "toolkit/layout.hpp"

namespace torva::battle {

/// The speed switch, the pause button with its question, and the turn and wave counters.
class Controls {
public:
    /// `onRetreat` runs with the battle still held; it stays so until `release`, or until the player resumes.
    Controls(const Layout& layout, Battle& battle, BattleHold& hold, Action onRetreat);

    void showTurn(int turnNo) const;
    void showWave(int waveNo, int totalWave) const;
    void release();

private:
    void setSpeed(int level) const;
    void raiseSpeed() const;
    void pause();
    void showSandboxButton();

    Layout layout_;
    Battle& battle_;
    BattleHold& hold_;
    Action onRetreat_;
    Lifetime userPaused_;
    Text turnText_;
    Text waveText_;
    Image sandboxButton_;
};

} // namespace torva::battle
