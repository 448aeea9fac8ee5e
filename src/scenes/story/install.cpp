#include "scenes/story/install.hpp"

namespace torva::story {

void install() {}

} // namespace torva::story
