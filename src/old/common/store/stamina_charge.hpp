#pragma once

/// The earlier offer to refill stamina for gems.
namespace torva::old {

/// Asks "recovery_proc.php" what a refill costs and gives, and shows the offer on the scene's message layer. A refill
/// the server confirms sets `STAMINA` and `GEM` and redraws the head bar; one it refuses changes nothing and says why.
void makeStaminaChargeView();

} // namespace torva::old
