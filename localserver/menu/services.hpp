#pragma once

/// The handlers behind the menu windows, a file for each.
namespace torva::server {

class Registry;

void installMissions(Registry& registry);
void installDeliveries(Registry& registry);
void installPresentBox(Registry& registry);
void installTransfer(Registry& registry);
void installIdleReward(Registry& registry);
void installReadingMatter(Registry& registry);

} // namespace torva::server
