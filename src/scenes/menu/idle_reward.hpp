#pragma once

namespace torva::menu {

enum class IdleClaim { Later, Now };

/// The reward for that many minutes away: a toast, or the welcome-back presentation after an hour or more. `Later`
/// asks for nothing and only starts the idle interval. Gives true when it stops because there is no account.
bool newHoutiProc(int minutes = 1, IdleClaim claim = IdleClaim::Later);

} // namespace torva::menu
