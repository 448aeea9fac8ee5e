#pragma once

namespace torva::menu {

/// Every day's rewards, a tab for each running login bonus.
void openLoginBonusSchedule();

} // namespace torva::menu
