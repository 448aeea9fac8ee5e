#include "scenes/system/install.hpp"

namespace torva::system_views {

void install() {}

} // namespace torva::system_views
