#pragma once

#include "scenes/guild/rules/donation.hpp"
#include "toolkit/icon.hpp"
#include "toolkit/popup.hpp"

/// The last question before a donation. Each popup stays after its button, until the caller removes it.
namespace torva::guild {

[[nodiscard]] IconKind iconKindOf(Material material);

Popup confirmOffering(Material material, const Offering& offering, Action onYes);
/// Lets the player choose how many points to buy.
Popup openCoinWindow(const CoinRate& rate, double coins, std::function<void(int points)> onDonate, Action onClose);

} // namespace torva::guild
