#include "scenes/home/install.hpp"

namespace torva::home {

void install() {}

} // namespace torva::home
