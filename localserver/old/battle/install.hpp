#pragma once

/// The handlers of the earlier stage hub: the chapters, their stars and chests and the round to fight; the daily
/// stages; the event, its stages and its shop.
namespace torva::server {
class Registry;
}

namespace torva::server::old {

void installStageHub(Registry& registry);
void installDailyStages(Registry& registry);
void installStageEvent(Registry& registry);

} // namespace torva::server::old
