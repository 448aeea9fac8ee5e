#include "scenes/menu/install.hpp"

namespace torva::menu {

void install() {}

} // namespace torva::menu
