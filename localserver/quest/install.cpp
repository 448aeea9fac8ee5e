#include "localserver/features.hpp"
#include "localserver/handler.hpp"

namespace torva::server {

void installQuest(Registry&) {}

} // namespace torva::server
