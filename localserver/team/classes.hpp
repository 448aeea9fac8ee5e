#pragma once

#include "localserver/frame/registry.hpp"

namespace torva::server {

/// The protagonist's classes and gender.
void installClasses(Registry& registry);

} // namespace torva::server
