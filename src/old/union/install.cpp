#include "old/union/install.hpp"

namespace torva::old::unions {

void install() {}

} // namespace torva::old::unions
