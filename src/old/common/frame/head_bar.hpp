#pragma once

#include "toolkit/gauge.hpp"
#include "toolkit/text.hpp"

/// The earlier head bar: stamina with its gauge, money and gems along the top of the portrait screen, on the
/// `front_ui` layer. The values are drawn by `drawTopValue`; the bar only holds the texts and how to align them.
namespace torva::old {

/// One value text, the value it was last set to and the width it is fitted to.
struct HeadBarValue {
    Text text;
    std::optional<double> shown;
    double maxWidth = 0;
};

struct EarlierHeadBar {
    Group headerGroup;
    HeadBarValue myMoney, myGem, myStamina;
    /// Put each text back in its place after its content changed.
    Action myMoneyCheckPosX, myGemCheckPosX, myStaminaCheckPosX;
    /// Moves the stamina gauge: (stamina, animate, previous stamina).
    std::function<void(double, bool, double)> updateStaminaGage;
    /// The countdown to the next point of stamina, which the tick owns.
    Text staminaTimeObj;
    Gauge staminaGauge;
};

/// The stamina's figure stands in yellow while a gift or a level has filled the tank above its maximum, else white.
[[nodiscard]] Color staminaColor(std::optional<double> stamina, std::optional<double> staminaMax);

/// The run's one earlier head bar; its group is dead while none shows.
[[nodiscard]] EarlierHeadBar& headBar();

/// Builds the bar on `front_ui`, replacing the one before, and sets `MAKE_MENU_CASE` to "set"; its texts show the
/// balances as they stand, or nothing before a status reply.
void makeHeadBar();
/// Takes it away; `MAKE_MENU_CASE` becomes "del".
void removeHeadBar();

/// Takes the bar away when a live scene starts, and puts it on the bench.
void installHeadBar();

} // namespace torva::old
