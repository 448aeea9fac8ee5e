#pragma once

#include "base/record.hpp"

#include <string>

/// The chat's rooms, in which any feature may leave a notice.
namespace torva::server {

class Call;

inline constexpr const char* worldChatRoom = "world";
inline constexpr const char* logChatRoom = "log";
[[nodiscard]] std::string guildChatRoom(int gid);

/// The stored list, oldest first; a new room starts with its greetings of "content/home/server/chat.json".
[[nodiscard]] Record chatMessages(Call& call, const std::string& room);
/// Numbers and stamps the message; a room keeps only its newest.
void postChatMessage(Call& call, const std::string& room, Record message);
void postChatNotice(Call& call, const std::string& room, std::string_view text);
void removeChatMessage(Call& call, const std::string& room, int id);

} // namespace torva::server
