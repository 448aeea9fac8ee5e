#pragma once

#include "toolkit/dialog.hpp"

namespace torva {

struct CostCheckOptions {
    bool bgCancel = false;            ///< A tap on the background does not close the window.
    bool numChange = false;           ///< The player may raise and lower the cost.
    std::optional<double> useStamina; ///< Needed for each unit of the cost.
    std::optional<int> limitTimes;    ///< The highest cost that may be chosen.
    /// The message after each change.
    std::function<std::string(int cost)> getTextData;
    Action cancelFunc; ///< Runs after "いいえ" alone.
};

/// What the player can pay in that item. Free crystals count together with paid ones.
[[nodiscard]] double spendableCount(int itemNo);

/// Asks before an item is spent, and refuses when too little is owned.
CheckWindow costCheckWindow(Owner owner, int itemNo, int cost, std::string_view message,
                            std::function<void(int cost)> onConfirm, CostCheckOptions options = {});

} // namespace torva
