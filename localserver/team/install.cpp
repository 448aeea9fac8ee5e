#include "localserver/features.hpp"
#include "localserver/handler.hpp"

namespace torva::server {

void installTeam(Registry&) {}

} // namespace torva::server
