#include "old/home/install.hpp"

namespace torva::old::home {

void install() {}

} // namespace torva::old::home
