#include "localserver/old/common/install.hpp"

#include "localserver/features.hpp"

namespace torva::server {

void installEarlierCommon(Registry& registry) {
    old::installLocalDatabase(registry);
    old::installHeroPage(registry);
    old::installInventory(registry);
    old::installLogin(registry);
    old::installPlayerStatus(registry);
    old::installPurchases(registry);
    old::installInvitations(registry);
    old::installStory(registry);
    old::installTableService(registry);
    old::installCampaign(registry);
    old::installHelpAndNews(registry);
    old::installGachas(registry);
    old::installShop(registry);
}

} // namespace torva::server
