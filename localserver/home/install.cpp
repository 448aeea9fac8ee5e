#include "localserver/features.hpp"
#include "localserver/handler.hpp"

namespace torva::server {

void installHome(Registry&) {}

} // namespace torva::server
