#include "localserver/features.hpp"
#include "localserver/handler.hpp"

namespace torva::server {

void installSearch(Registry&) {}

} // namespace torva::server
