#pragma once

#include "localserver/local_server.hpp"

namespace torva::server {

class Call;

/// An account that has come some way already, as "content/world/server/accounts.json" describes it.
Player& makeReadyAccount(Call& call, const ReadyAccount& account);

} // namespace torva::server
