#pragma once

#include "core/reply.hpp"
#include "platform/clock.hpp"

#include <string>

/// What the idle rewards of the live game and of the earlier generation share: who may claim, which claim is
/// welcomed back in full, the line that tells a short one, and the interval between claims.
namespace torva::idle {

/// Brings the masters up to date, which stops the player when the game is under maintenance, and tells whether there
/// is an account to claim for.
[[nodiscard]] bool mayClaim();

/// A claim after an hour or more away, while the login left minutes to hand out, is welcomed back in full; read as
/// the reward is called, so that a caller may clear the minutes at once.
[[nodiscard]] bool welcomedBack(int minutes);

/// The line that tells what the squad earned while away.
[[nodiscard]] std::string gainsText(const Reply& reply);

/// Starts `timer` for the app master's `houtiSec`, a minute when it names none, unless it runs already.
void armInterval(Timer& timer);

} // namespace torva::idle
