#include "localserver/features.hpp"
#include "localserver/handler.hpp"

namespace torva::server {

void installShop(Registry&) {}

} // namespace torva::server
