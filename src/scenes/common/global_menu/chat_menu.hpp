#pragma once

/// The chat bar at the bottom of the screen. It stands on `front_ui`, so the scene that shows it removes it in `final`.
namespace torva {

enum class ChatMode { Set, Del, Hide, Show };

/// The guild's scene starts on the guild channel, any other on the log.
enum class ChatPlace { Home, Guild };

/// `Set` asks the server, and builds the bar when the answer comes.
void makeChatMenu(ChatMode mode = ChatMode::Set, ChatPlace place = ChatPlace::Home);

} // namespace torva
