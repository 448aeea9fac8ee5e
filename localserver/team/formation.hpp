#pragma once

namespace torva::server {

class Registry;

/// Reading and arranging teams.
void installFormation(Registry& registry);

} // namespace torva::server
