/*
 * Serves the chat's world, guild and log channels, each of them a room of messages. A request
 * first gets a seat, which hooks fill in, and the seat decides which rooms the sender may read,
 * write and moderate. Posting and deleting both end in the same reading that a plain poll gets, so
 * the client sees the change at once. The log room takes no messages from players here; it is fed
 * by player events.
 */
#include "localserver/frame/language.hpp"
#include "localserver/frame/written_text.hpp"
#include "localserver/home/handlers.hpp"
#include "localserver/player/chat_rooms.hpp"

#include <fmt/format.h>

namespace torva::server::home {
namespace {

constexpr int worldChannel = 1;
constexpr int guildChannel = 2;
constexpr int longestMessage = 130;
constexpr int pollSeconds = 30;
constexpr int notableLevels = 10;
/// Whom the chat names as the writer of the server's own messages.
constexpr const char* systemName = "【システムメッセージ】";

/// Where the sender may read and write.
struct Seat {
    std::string guildRoom; ///< Empty without a guild.
    bool moderator = false;

    /// Empty for a channel that the sender may not write to.
    [[nodiscard]] std::string writableRoom(int channel) const {
        // A sender without a guild has an empty `guildRoom`, so the guild channel is closed to
        // them by the same empty text as an unknown channel.
        return channel == worldChannel ? worldChatRoom : channel == guildChannel ? guildRoom : "";
    }
};

// Hooks fill in the guild's number and the moderator's right. Without a positive `gid` the right
// is dropped as well.
Seat seatOf(Call& call) {
    Record seat = Record::map();
    for (const auto& hook : call.hooks().chatSeat)
        hook(call.player(), seat);
    const int gid = seat["gid"].integer();
    return gid > 0 ? Seat{guildChatRoom(gid), seat["moderator"].isSet()} : Seat{};
}

void addChannel(Record& reply, Call& call, const std::string& room, std::string_view suffix, std::string_view seenKey) {
    const Record messages = chatMessages(call, room);
    // The client sends the time up to which it has seen each channel. With 100 sent, messages of
    // 90, 100 and 110 count as one unseen.
    const auto unseen = std::ranges::count_if(messages.values(), [&](const Record& message) {
        return message["message_time"].number() > call.number(seenKey);
    });
    reply.set(fmt::format("chat_data{}", suffix), inLanguage(messages, call.speaksChinese()));
    reply.set(fmt::format("new_message{}", suffix), unseen > 0);
    reply.set(fmt::format("new_count{}", suffix), unseen);
}

/// One line; the chat shows every refusal in words of its own, but a line too long is told so all the same.
constexpr WrittenField chatLine{.longest = longestMessage, .tooLong = "メッセージは130文字以内で入力してください"};

} // namespace

Answer readChat(Call& call) {
    const Seat seat = seatOf(call);
    Record reply = Record::map({{"reload_time", pollSeconds},
                                {"system_message_name", call.words(systemName)},
                                {"is_delete_guild", seat.moderator}});
    addChannel(reply, call, worldChatRoom, "", "currentTime");
    if (!seat.guildRoom.empty()) addChannel(reply, call, seat.guildRoom, "_guild", "currentTimeGuild");
    addChannel(reply, call, logChatRoom, "_log", "currentTimeLog");
    return reply;
}

Answer sendChatMessage(Call& call) {
    const std::string room = seatOf(call).writableRoom(call.integer("chatType"));
    std::string text = call.text("message");
    if (room.empty()) return Refusal::badRequest();
    if (auto refusal = checkWrittenText(text, chatLine)) return *refusal;
    Player& player = call.player();
    postChatMessage(
        call, room,
        Record::map({{"uid", player.uid()}, {"type", 1}, {"message", text}, {"user_data", playerCard(player)}}));
    player.announce({EventKind::Chatted});
    return readChat(call);
}

Answer deleteChatMessage(Call& call) {
    const Seat seat = seatOf(call);
    const std::string room = seat.writableRoom(call.integer("chatType"));
    if (room.empty()) return Refusal::badRequest();
    const int id = call.integer("deleteID");
    // A moderator's right ends at the guild's own room; in the world channel a sender can delete
    // just what they wrote.
    const bool moderates = seat.moderator && room == seat.guildRoom;
    // The id must belong to the room that was named. An id not found there and another writer's
    // message get the same refusal.
    if (std::ranges::none_of(chatMessages(call, room).values(), [&](const Record& message) {
            return message["id"].is(id) && (moderates || message["uid"].is(call.uid()));
        }))
        return Refusal{"このメッセージは削除できません"};
    removeChatMessage(call, room, id);
    return readChat(call);
}

void logAchievement(Player& player, const Event& event) {
    // Levels 10, 20, 30 and so on are announced; those between pass in silence.
    if (event.kind == EventKind::CommanderLevelled && event.subject % notableLevels == 0)
        postChatNotice(player.call(), logChatRoom,
                       fmt::format("{}が司令官レベル{}に到達しました！", player.name(), event.subject));
}

} // namespace torva::server::home
