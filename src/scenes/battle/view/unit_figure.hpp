#pragma once

#include "platform/tween.hpp"
#include "scenes/battle/rules/presenter.hpp"
#include "scenes/battle/view/battle_hold.hpp"
#include "toolkit/image.hpp"

namespace torva::battle {

/// A unit's picture, and how it enters, flashes, changes rows, falls and rises again.
class UnitFigure {
public:
    /// `body` is the unit's whole group, which an enemy's entrance and fall move and fade.
    UnitFigure(Group body, const Unit& unit);

    [[nodiscard]] Group charaButton() const { return charaButton_; }
    /// Where effects and numbers appear, in the body.
    [[nodiscard]] Point effectPosition() const;

    void enter(Done done) const;
    void flash(double ms, Done done) const;
    void flicker();
    void moveToRow(bool animated, Done done) const;
    void fall(BattleHold& hold);
    void rise(Done done);

private:
    void addPicture();
    void fallAsBoss(BattleHold& hold);
    void sink(double ms, int shakes, const std::string& tag, Action onGone = {});

    Group body_;
    const Unit& unit_;
    Point home_;
    Group charaButton_;
    Image image_;
    Tween flicker_;
    std::vector<Tween> falling_;
    Sprite frozenScreen_; ///< Holds the battle while a boss falls.
};

} // namespace torva::battle
