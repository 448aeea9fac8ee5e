#include "localserver/features.hpp"
#include "localserver/handler.hpp"

namespace torva::server {

void installGacha(Registry&) {}

} // namespace torva::server
