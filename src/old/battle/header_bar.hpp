#pragma once

#include "old/battle/battle_state.hpp"

#include "toolkit/text.hpp"

#include <vector>

/// The earlier battle's header bar: the way out, the DPS total, the round, the fuel and coin counts and the hourly
/// yields; beside it auto mode, the time limit, the formation and stage buttons and the speed.
namespace torva::old::battle {

class HeaderBar {
public:
    HeaderBar(Owner owner, BattleState& battle);

    [[nodiscard]] Text dpsText() const { return playerDPStext_; }
    /// Shows the time left; called once a frame.
    void update();

private:
    void buildBar();
    void addRoundName(const Record& round, double right);
    void buildControls();
    void buildSlidingControls();
    void pressBack();
    void leaveBoss();
    void showAuto(Node button);

    Owner owner_;
    BattleState& battle_;
    Group bar_, left_, right_;
    Text playerDPStext_;
    Text limit_;
    std::vector<Bounds> restingPlaces_; ///< Of the controls that slide in beside the bar.
};

} // namespace torva::old::battle
