#pragma once

#include "core/reply.hpp"
#include "platform/owner.hpp"
#include "scenes/common/global_menu/chat_log.hpp"

/// The requests of the head bar and of the chat.
namespace torva {

/// These two are quiet, and are answered whatever scene stands by then. The badge check reports successes only.
void requestPlayerFigures(OnReply onReply);
void requestBadgeCheck(OnReply onAnswer);

void requestChat(Owner owner, OnReply onReply);
/// Quietly asks for what is newer than the log's newest messages.
void pollChat(Owner owner, const ChatLog& log, OnReply onReply);
void sendChatMessage(Owner owner, ChatChannel channel, std::string_view message, OnReply onReply);
void deleteChatMessage(Owner owner, ChatChannel channel, const Record& id, OnReply onReply);

} // namespace torva
