#include "localserver/features.hpp"
#include "localserver/handler.hpp"

namespace torva::server {

void installMenu(Registry&) {}

} // namespace torva::server
