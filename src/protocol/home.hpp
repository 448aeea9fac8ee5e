#pragma once

/// The home's and the global menu's request codes, for the client and the local server.
namespace torva::protocol::home {

enum class Code {
    PlayerFigures = 111,
    HomeData = 300,
    BadgeCheck = 301,
    LoginBonus = 302,
    ReadChat = 307,
    WriteChat = 308,
};

} // namespace torva::protocol::home
