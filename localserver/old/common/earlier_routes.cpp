/*
 * Passes each route's code and handler to the registry with the earlier flag set.
 */
#include "localserver/old/common/earlier_routes.hpp"

namespace torva::server::old {

void handleEarlier(Registry& registry, std::initializer_list<EarlierRoute> routes) {
    for (const EarlierRoute& route : routes)
        registry.handle(route.code, route.handler, {.earlier = true});
}

} // namespace torva::server::old
