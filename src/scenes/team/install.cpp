#include "scenes/team/install.hpp"

namespace torva::team {

void install() {}

} // namespace torva::team
