#pragma once

#include "platform/display.hpp"
#include "scenes/town/rules/farm.hpp"

namespace torva::town {

inline constexpr double slowTurn = 12500;

/// Turns the piece for ever, in place of its present turning; a negative period turns it backwards.
void keepTurning(Node piece, double period, std::string_view tag = {});

/// The farm as a building of the hub, which owns it.
class FuelPlant {
public:
    /// `onHarvest` runs after each successful harvest.
    FuelPlant(Group building, Node turningPiece, const Farm& farm, Action onHarvest);

    void townFarmGet();

private:
    void townFarmDetail();
    void playCharge(int amount) const;
    void showAmount(int amount) const;

    Group building_;
    Node turningPiece_;
    Farm farm_;
    Action onHarvest_;
    Group readOut_;
};

} // namespace torva::town
