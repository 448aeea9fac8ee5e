#pragma once

#include "platform/owner.hpp"

/// The tutorial's two recruitments and the character shop's first-visit help. Each does nothing when it is not due.
namespace torva::shop {

/// Whether the tutorial waits for a purchase. The pointer's holes are wider than what they show and there is no back
/// button yet, so pages then let nothing else be pressed.
[[nodiscard]] bool recruiting();

void pointAtCharaEntry();
void pointAtFirstCard();
void pointAtBuyButton();

/// The lines of the present step, and then its pointer or the way home.
void speakTutorialStep(Owner owner);
void playShopHelp(Owner owner);

} // namespace torva::shop
