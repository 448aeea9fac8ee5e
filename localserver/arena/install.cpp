#include "localserver/features.hpp"
#include "localserver/handler.hpp"

namespace torva::server {

void installArena(Registry&) {}

} // namespace torva::server
