#pragma once

#include "platform/node.hpp"

namespace torva::old::home {

class HomeScene;

/// The home's share of the earlier tutorial by the state: a chain of navigator lines, one a tap, that ends by saving
/// the next state, or a pointer at what leads on. The last step's save ends the tutorial: the server takes the state
/// 110 as its end and answers 1000, which the home takes up and enters itself afresh.
void runTutorialStep(HomeScene& scene);

/// Once a player has reached level 20: the one question for a store review, never asked again once answered. Gives
/// the question, which stands above every layer until the home takes it away with itself; none when it is not asked.
Group offerReview(HomeScene& scene);

/// Sandbox builds: every unit at once, and the idle reward for two hours.
void addSandboxButtons(HomeScene& scene);

} // namespace torva::old::home
