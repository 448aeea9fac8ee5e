#pragma once

#include "scenes/common/units/unit_requests.hpp"

namespace torva {

/// The units that the player has marked for a sale, in that order.
class SaleChoice {
public:
    [[nodiscard]] const std::vector<Record>& units() const { return units_; }
    [[nodiscard]] bool empty() const { return units_.empty(); }
    [[nodiscard]] bool contains(const Record& unit) const;

    /// A locked unit is refused with a toast.
    void toggle(const Record& unit);
    void dropLocked();
    void clear() { units_.clear(); }

private:
    std::vector<Record> units_;
};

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
