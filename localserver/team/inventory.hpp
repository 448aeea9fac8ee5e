#pragma once

namespace torva::server {

class Registry;

/// Wearing, selling and locking what a player owns, and the caps on how much that may be.
void installInventory(Registry& registry);

} // namespace torva::server
