#include "scenes/shop/install.hpp"

namespace torva::shop {

void install() {}

} // namespace torva::shop
