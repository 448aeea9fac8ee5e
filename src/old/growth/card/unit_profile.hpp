#pragma once

#include "old/growth/card/card_state.hpp"

namespace torva::old::growth {

/// The profile view of the selected unit: its portrait over a lower panel of four tabs (profile texts, voices, the
/// portrait alone, episodes). Opening the voice and episode tabs clears their "new" badges.
void openUnitProfile(CardState& state);

} // namespace torva::old::growth
