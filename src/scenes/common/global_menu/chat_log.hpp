#pragma once

#include "base/record.hpp"

#include <array>

namespace torva {

enum class ChatChannel { World = 1, Guild = 2, Log = 3 };

/// What a channel is called in the layout, in requests and in replies.
struct ChatChannelKeys {
    ChatChannel channel;
    std::string_view button;
    std::string_view list;
    std::string_view lastSeen;
    std::string_view hasNews;
    std::string_view newCount;
};

inline constexpr std::array<ChatChannelKeys, 3> chatChannels{{
    {ChatChannel::World, "world", "chat_data", "currentTime", "new_message", "new_count"},
    {ChatChannel::Guild, "guild", "chat_data_guild", "currentTimeGuild", "new_message_guild", "new_count_guild"},
    {ChatChannel::Log, "log", "chat_data_log", "currentTimeLog", "new_message_log", "new_count_log"},
}};

enum class ChatMessageKind { Plain, Highlighted, System };

[[nodiscard]] ChatMessageKind chatMessageKind(const Record& message);
[[nodiscard]] std::string chatMessageText(const Record& message);
[[nodiscard]] std::string chatMessageTime(const Record& message);

/// The three channels as the server last told them, each oldest first.
class ChatLog {
public:
    explicit ChatLog(const Record& opening);

    /// A player without a guild has no guild channel.
    [[nodiscard]] bool has(ChatChannel channel) const { return listOf(channel).present(); }
    [[nodiscard]] std::vector<Record> messages(ChatChannel channel) const { return listOf(channel).valuesByKey(); }
    /// Absent when the channel is empty.
    [[nodiscard]] Record newest(ChatChannel channel) const;
    [[nodiscard]] const std::string& systemName() const { return systemName_; }
    /// Whether the player may delete anyone's message there.
    [[nodiscard]] bool moderates(ChatChannel channel) const { return channel == ChatChannel::Guild && guildModerator_; }

    /// Gives the number of new messages on the channel, or nothing when it has no news.
    std::optional<int> takePoll(const Record& reply, ChatChannel watched);
    void takeSent(const Record& reply);
    /// Only a deletion can leave a channel empty.
    void takeDeletion(const Record& reply);

private:
    [[nodiscard]] Record listOf(ChatChannel channel) const;
    void takeIfFilled(const Record& reply, ChatChannel channel);

    Record lists_ = Record::map();
    std::string systemName_;
    bool guildModerator_;
};

} // namespace torva
