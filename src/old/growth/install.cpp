#include "old/growth/install.hpp"

namespace torva::old::growth {

void install() {}

} // namespace torva::old::growth
