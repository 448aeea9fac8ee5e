#include "localserver/features.hpp"
#include "localserver/handler.hpp"

namespace torva::server {

void installBattle(Registry&) {}

} // namespace torva::server
