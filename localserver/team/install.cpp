#include "localserver/features.hpp"
#include "localserver/team/inventory.hpp"

namespace torva::server {

void installTeam(Registry& registry) {
    installInventory(registry);
}

} // namespace torva::server
