/*
 * Declares the view of one unit, which owns its figure and plate but only refers to the unit, the
 * battle and the hold, so these three must outlive it.
 */
#pragma once

#include "scenes/battle/view/unit_figure.hpp"
#include "scenes/battle/view/unit_plate.hpp"

namespace torva::battle {

/// All that stands on the field for one unit, and what is played on it.
class UnitView {
public:
    UnitView(Group layer, Point place, const Unit& unit, Battle& battle, BattleHold& hold);
    // Press handlers capture `this`, so a view has to stay at its address.
    UnitView(const UnitView&) = delete;
    UnitView& operator=(const UnitView&) = delete;

    [[nodiscard]] Group body() const { return body_; }
    [[nodiscard]] UnitPlate& plate() { return plate_; }
    [[nodiscard]] UnitFigure& figure() { return figure_; }

    void effect(const Effect& effect, Done done, std::vector<int> hitFrames = {}, Action onHit = {}) const;
    void showNumber(const FloatingNumber& number) const;
    void showMiss(Done done) const;
    void showBuff() const;
    void showFocus(const Unit* focusTarget) const { targetMark_.setVisible(focusTarget == &unit_); }

private:
    void addFocusControl();
    void addStateRow();
    void addStatusButton();

    const Unit& unit_;
    Battle& battle_;
    BattleHold& hold_;
    // Declared before figure_ and plate_, whose constructors receive it: members are initialised
    // in this order.
    Group body_;
    UnitFigure figure_;
    UnitPlate plate_;
    // Set by addFocusControl, for enemies only.
    Image targetMark_;
    Group stateRow_;
};

} // namespace torva::battle
