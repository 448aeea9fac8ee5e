#pragma once

#include "platform/tween.hpp"
#include "scenes/battle/rules/battle.hpp"
#include "toolkit/gauge.hpp"
#include "toolkit/layout.hpp"

namespace torva::battle {

/// A unit's HP and charge, and on the player's side its auto switch and the tap that asks for a row change.
class UnitPlate {
public:
    UnitPlate(Group parent, Battle& battle, const Unit& unit);

    /// The greyed plate of a team slot without a member.
    static void addEmpty(Group parent);

    /// Lays the picture between the plate's ground and its gauges.
    void enclose(Group picture) const;
    void showHp(double gaugeMs);
    void showCharge() const;
    void showRowRequest() const;

private:
    void addHpNumbers(bool visible);
    void writeHp() const;
    void addPips();

    const Unit& unit_;
    Layout layout_;
    WipeGauge hpGauge_;
    Tween gaugeRun_;
    Text hpText_;
    Text maxHpText_;
    std::vector<std::vector<Image>> fullPips_; ///< By active skill.
};

} // namespace torva::battle
