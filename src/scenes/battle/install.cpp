#include "scenes/battle/install.hpp"

namespace torva::battle {

void install() {}

} // namespace torva::battle
