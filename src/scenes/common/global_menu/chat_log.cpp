/*
 * Keeps the latest message list of each channel under the key that the server uses for it, and
 * turns a message's fields into display text. A list from a reply replaces the stored one as a
 * whole. Polls and sent messages replace it only when the new list is filled, whereas the opening
 * and deletions may also store an empty one.
 */
#include "scenes/common/global_menu/chat_log.hpp"

#include "base/calendar.hpp"
#include "base/strings.hpp"

namespace torva {
namespace {

const ChatChannelKeys& keysOf(ChatChannel channel) {
    // Channel numbers start at 1 and the table follows their order: `Guild` is 2 and reads entry
    // 1. Reordering either one alone would mix up the channels.
    return chatChannels[static_cast<std::size_t>(channel) - 1];
}

} // namespace

ChatMessageKind chatMessageKind(const Record& message) {
    if (message["type"].is(2)) return ChatMessageKind::Highlighted;
    return message["type"].is(3) ? ChatMessageKind::System : ChatMessageKind::Plain;
}

std::string chatMessageText(const Record& message) {
    return replaceAll(message["message"].text(), "\r", "");
}

std::string chatMessageTime(const Record& message) {
    return formatTime(message["message_time"].integer64(), "%m/%d %H:%M");
}

ChatLog::ChatLog(const Record& opening)
    : systemName_(opening["system_message_name"].text("【システムメッセージ】")),
      guildModerator_(opening["is_delete_guild"].isSet()) {
    takeDeletion(opening);
}

Record ChatLog::newest(ChatChannel channel) const {
    const std::vector<Record> all = messages(channel);
    return all.empty() ? Record() : all.back();
}

std::optional<int> ChatLog::takePoll(const Record& reply, ChatChannel watched) {
    // All channels are taken, even if the watched one has no news, so that switching later shows
    // current messages.
    for (const ChatChannelKeys& keys : chatChannels)
        takeIfFilled(reply, keys.channel);
    if (!reply[keysOf(watched).hasNews].isSet()) return std::nullopt;
    return reply[keysOf(watched).newCount].integer();
}

void ChatLog::takeSent(const Record& reply) {
    takeIfFilled(reply, ChatChannel::World);
    takeIfFilled(reply, ChatChannel::Guild);
}

void ChatLog::takeDeletion(const Record& reply) {
    for (const ChatChannelKeys& keys : chatChannels)
        if (reply[keys.list].isCollection()) lists_.set(keys.list, reply[keys.list]);
}

Record ChatLog::listOf(ChatChannel channel) const {
    return lists_[keysOf(channel).list];
}

void ChatLog::takeIfFilled(const Record& reply, ChatChannel channel) {
    const std::string_view list = keysOf(channel).list;
    // An empty or missing list leaves the stored one as it was.
    if (!reply[list].empty()) lists_.set(list, reply[list]);
}

} // namespace torva
