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
void installEquipment(Registry& registry);
void installLogin(Registry& registry);
void installPlayerStatus(Registry& registry);
void installPurchases(Registry& registry);
void installInvitations(Registry& registry);
void installStory(Registry& registry);
void installTableService(Registry& registry);
/// The earlier home's chat, presents and notices, and the base (localserver/old/home/).
void installHomeChat(Registry& registry);
void installHomePresents(Registry& registry);
void installHomeNotices(Registry& registry);
void installBase(Registry& registry);
void installBattle(Registry& registry);
/// The earlier stage hub: the chapters, their stars and chests and the round to fight; the daily stages; the event,
/// its stages and its shop (localserver/old/battle/).
void installStageHub(Registry& registry);
void installDailyStages(Registry& registry);
void installStageEvent(Registry& registry);
/// The earlier home's data, badges, missions and login bonus (localserver/old/home/).
void installHome(Registry& registry);

// The earlier unit growth, in localserver/old/growth/.
void installGrowthUnits(Registry& registry);
void installGrowthWarehouse(Registry& registry);
void installEquipmentSteps(Registry& registry);
void installEquipmentStrength(Registry& registry);
void installGrowthOutfit(Registry& registry);
void installSquads(Registry& registry);
void installEnhance(Registry& registry);
void installTraining(Registry& registry);
void installDispatch(Registry& registry);
void installUnions(Registry& registry);
void installUnionMissions(Registry& registry);
void installGachas(Registry& registry);
void installShop(Registry& registry);
void installCampaigns(Registry& registry);

} // namespace torva::server::old
