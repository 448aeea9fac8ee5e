#pragma once

#include "scenes/common/units/unit_requests.hpp"

namespace torva {

struct SaleTotals {
    double coins = 0;
    double exclusiveCoins = 0; ///< What equipment made for one character brings.
    bool anyWorn = false;
};

[[nodiscard]] SaleTotals saleTotals(Holding holding, const std::vector<Record>& units);

enum class SaleFrame {
    CheckWindow, ///< With a total for each of the two currencies.
    Popup,       ///< With one total.
};

/// Asks before the units are sold or released, and sends the sale. A refusal leaves the window open.
void confirmSale(Owner owner, Holding holding, std::vector<Record> units, SaleFrame frame, Action onSold);

/// Shows the toast and gives true when the unit is locked.
bool refuseIfLocked(const Record& unit);

} // namespace torva
