/*
 * Installs the partner dispatch with the setup that earlierDispatchSetup returns, adding no logic
 * here.
 */
#include "localserver/old/common/dispatch_party.hpp"
#include "localserver/old/common/install.hpp"

namespace torva::server::old {

void installDispatch(Registry& registry) {
    installPartnerDispatch(registry, earlierDispatchSetup());
}

} // namespace torva::server::old
