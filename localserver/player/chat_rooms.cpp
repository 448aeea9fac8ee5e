/*
 * Keeps chat rooms as stored records, each a list of messages beside the time of the last one.
 * Reading, posting and removing all go through openRoom, which fills a room on first use, and
 * append numbers and stamps greetings and posts alike. A Record is a handle on shared data, so
 * setting a field through a copy changes the stored room.
 */
#include "localserver/player/chat_rooms.hpp"

#include "localserver/frame/call.hpp"
#include "localserver/frame/store.hpp"

namespace torva::server {
namespace {

constexpr int roomCapacity = 50;
constexpr int systemMessage = 3;

void append(Call& call, Record room, Record message, Timestamp time) {
    std::vector<Record> messages = room["messages"].values();
    // Clients poll by the time of the last message that they have, so no two may share one.
    const Timestamp stamp = std::max(time, room["last_time"].integer64() + 1);
    message.set("id", call.store().nextNumber("chat_message"));
    // With last_time at 1000, two posts made at 1000 are stamped 1001 and 1002.
    message.set("message_time", stamp);
    messages.push_back(std::move(message));
    if (std::ssize(messages) > roomCapacity) messages.erase(messages.begin());
    room.set("messages", Record::list(std::move(messages)));
    room.set("last_time", stamp);
}

Record openRoom(Call& call, const std::string& name) {
    Record room = call.store().open("chat", name);
    if (room["messages"].present()) return room;
    // Set before the greetings, since append reads this list, and its presence ends the next call
    // early.
    room.set("messages", Record::list());
    // The room is shared, so its greetings keep both forms and each reader is shown its own.
    const Record greetings = call.content().data("home/chat.json")[name].clone();
    // Oldest first, so the stamps rise: three greetings are dated 21, 14 and 7 minutes ago.
    for (Timestamp age = greetings.size(); const Record& greeting : greetings.values())
        append(call, room, greeting, call.now() - 7 * secondsPerMinute * age--);
    return room;
}

} // namespace

std::string guildChatRoom(int gid) {
    return "guild_" + std::to_string(gid);
}

Record chatMessages(Call& call, const std::string& room) {
    return openRoom(call, room)["messages"];
}

void postChatMessage(Call& call, const std::string& room, Record message) {
    append(call, openRoom(call, room), std::move(message), call.now());
}

void postChatNotice(Call& call, const std::string& room, std::string_view text) {
    postChatMessage(call, room, Record::map({{"uid", 0}, {"type", systemMessage}, {"message", text}}));
}

void removeChatMessage(Call& call, const std::string& room, int id) {
    std::vector<Record> messages = chatMessages(call, room).values();
    std::erase_if(messages, [id](const Record& message) { return message["id"].is(id); });
    // last_time stays as it was, so the next message is still stamped later than a removed one.
    openRoom(call, room).set("messages", Record::list(std::move(messages)));
}

} // namespace torva::server
