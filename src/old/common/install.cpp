#include "old/common/install.hpp"

namespace torva::old {

void install() {}

} // namespace torva::old
