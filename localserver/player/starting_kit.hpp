#pragma once

namespace torva::server {

class Player;

/// Fills the empty document of a new account from "content/world/server/accounts.json".
void giveStartingKit(Player& player);

} // namespace torva::server
