#include "scenes/quest/install.hpp"

namespace torva::quest {

void install() {}

} // namespace torva::quest
