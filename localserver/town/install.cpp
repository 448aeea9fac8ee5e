#include "localserver/features.hpp"
#include "localserver/handler.hpp"

namespace torva::server {

void installTown(Registry&) {}

} // namespace torva::server
