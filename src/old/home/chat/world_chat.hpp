#pragma once

#include "platform/display.hpp"

/// The earlier home's world chat: the board, a message to write and send, and the poll for new messages at the
/// period that the server gives.
namespace torva::old::home {

/// Asks for the board and opens the window over the host, which stands at the screen's origin; a refusal opens
/// nothing and says why.
void openWorldChat(Group host);

} // namespace torva::old::home
