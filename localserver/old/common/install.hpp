#pragma once

/// The handlers of the earlier generation's shared services, one file each.
namespace torva::server {
class Registry;
}

namespace torva::server::old {

void installCampaign(Registry& registry);
void installHelpAndNews(Registry& registry);
void installLocalDatabase(Registry& registry);
void installHeroPage(Registry& registry);
void installInventory(Registry& registry);
void installLogin(Registry& registry);
void installPlayerStatus(Registry& registry);
void installPurchases(Registry& registry);
void installInvitations(Registry& registry);
void installStory(Registry& registry);
void installTableService(Registry& registry);
void installGachas(Registry& registry);
void installShop(Registry& registry);

} // namespace torva::server::old
