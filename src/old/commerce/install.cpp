#include "old/commerce/install.hpp"

namespace torva::old::commerce {

void install() {}

} // namespace torva::old::commerce
