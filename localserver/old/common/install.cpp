/*
 * Sets up the earlier generation's side of the server in one call. The registry first receives the
 * function that makes an earlier account, then goes in turn to each service's install function,
 * which registers that service's own handlers. No state is kept here.
 */
#include "localserver/old/common/install.hpp"

#include "localserver/features.hpp"
#include "localserver/frame/registry.hpp"
#include "localserver/old/common/earlier_account.hpp"

namespace torva::server {

// A new service needs both a declaration in install.hpp and a call in this list; the declaration
// alone registers nothing.
void installEarlierCommon(Registry& registry) {
    // The function itself is passed, not its result, so this line makes no account.
    registry.makeEarlierAccounts(old::makeEarlierAccount);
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
    old::installHomeChat(registry);
    old::installHomePresents(registry);
    old::installHomeNotices(registry);
    old::installBase(registry);
    old::installStageHub(registry);
    old::installDailyStages(registry);
    old::installStageEvent(registry);
    old::installBattle(registry);
    old::installHome(registry);
    old::installGrowthUnits(registry);
    old::installGrowthWarehouse(registry);
    old::installGrowthOutfit(registry);
    old::installEquipment(registry);
    old::installEquipmentSteps(registry);
    old::installEquipmentStrength(registry);
    old::installSquads(registry);
    old::installEnhance(registry);
    old::installTraining(registry);
    old::installDispatch(registry);
    old::installUnions(registry);
    old::installUnionMissions(registry);
    old::installGachas(registry);
    old::installShop(registry);
    old::installCampaigns(registry);
}

} // namespace torva::server
