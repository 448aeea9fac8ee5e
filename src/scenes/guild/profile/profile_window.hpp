#pragma once

#include "base/record.hpp"
#include "platform/owner.hpp"

namespace torva::guild {

/// Opens any player's profile once it has arrived. On the player's own, the name, the icon and the home character can
/// be changed; `hameCharaFunc` hears of the last.
void showUserInfo(const Record& uid, int teamType, Action hameCharaFunc = {});

} // namespace torva::guild
