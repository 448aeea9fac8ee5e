#pragma once

/// The server's own types, for the headers that only name them.
namespace torva::server {
class Call;
class Player;
} // namespace torva::server
