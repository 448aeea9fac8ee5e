#include "scenes/guild/install.hpp"

namespace torva::guild {

void install() {}

} // namespace torva::guild
