/*
 * Sets up the team features by passing one registry to their six installers in turn; a further
 * team feature is added by calling its installer here.
 */
#include "localserver/features.hpp"
#include "localserver/team/classes.hpp"
#include "localserver/team/formation.hpp"
#include "localserver/team/growth.hpp"
#include "localserver/team/inventory.hpp"
#include "localserver/team/skills.hpp"
#include "localserver/team/unit_data.hpp"

namespace torva::server {

void installTeam(Registry& registry) {
    installFormation(registry);
    installInventory(registry);
    installUnitData(registry);
    installGrowth(registry);
    installSkills(registry);
    installClasses(registry);
}

} // namespace torva::server
