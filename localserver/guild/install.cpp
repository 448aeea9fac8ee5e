#include "localserver/features.hpp"
#include "localserver/handler.hpp"

namespace torva::server {

void installGuild(Registry&) {}

} // namespace torva::server
