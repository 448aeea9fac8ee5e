#include "old/battle/install.hpp"

namespace torva::old::battle {

void install() {}

} // namespace torva::old::battle
