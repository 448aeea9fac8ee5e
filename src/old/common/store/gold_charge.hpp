#pragma once

#include <functional>

/// The earlier exchange of gems for gold at "recovery_proc.php": the rate, an exchange a press, and a log of every
/// exchange under the window, with "Lucky!!" where a multiplier applied.
namespace torva::old {

/// Asks for the rate and shows the window on the scene's message layer. The callback runs when the window closes.
void makeGoldChargeView(std::function<void()> onClose = {});

} // namespace torva::old
