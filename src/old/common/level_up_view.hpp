#pragma once

#include "old/common/data/earlier_state.hpp"

/// The earlier full-screen level-up presentation, closed by a tap once it has played.
namespace torva::old {

/// Shows the before and after values of the record (`bLv`, `aLv`, `bStaminaMax`, `aStaminaMax`, `bUnitLv`,
/// `aUnitLv`) on the message layer and takes the new level, stamina and cap into the earlier account at once;
/// redraws the head bar unless `keepHeadBar`.
void makeLevelUpView(const Record& levelUp, bool keepHeadBar = false);

/// The highest proficiency level of equipment, which the level-up record gives.
[[nodiscard]] EarlierValue& UNITLV();

/// Taps are swallowed until then.
inline constexpr double levelUpClosableMs = 1400;

} // namespace torva::old
