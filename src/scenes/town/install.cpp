#include "scenes/town/install.hpp"

namespace torva::town {

void install() {}

} // namespace torva::town
