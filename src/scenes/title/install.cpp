#include "scenes/title/install.hpp"

namespace torva::title {

void install() {}

} // namespace torva::title
