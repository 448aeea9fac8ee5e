#pragma once

namespace torva::server {

class Registry;

/// The tables by which units grow.
void installUnitData(Registry& registry);

} // namespace torva::server
