#pragma once

#include "toolkit/layout.hpp"

/// The marks that tell the player that something waits behind a button.
namespace torva {

/// Whether "batch_shop", "batch_search" or "batch_gacha" lists anything newly opened.
[[nodiscard]] bool badgeFileMarksNew(std::string_view file);

/// Puts the "!" or the "NEW" mark beside the button, as that button's badge.
Image addAlertBadge(Node button, Point offset, double scale = 1);
Image addNewBadge(Node button, Point offset);
/// Dead when the button has none.
[[nodiscard]] Node batchOf(Node button);

/// These ask the server what waits, set the flags of `USER_DATA` and switch the bar's badges:
/// `makeGlobalMenu("town", {.homeSideBatchFunc = checkTownBadge})`.
void checkHeadBarBadges(const Layout& headBar);
void checkTownBadge(const Layout& sideBar);

} // namespace torva
