/*
 * Builds and sends the requests behind the head bar, its badges and the chat. The first two belong
 * to the application, while the chat's go out under the owner that the caller names. Reading and
 * polling share one request code and differ in the fields they carry, as do sending and deleting a
 * message.
 */
#include "scenes/common/global_menu/menu_requests.hpp"

#include "core/game_state.hpp"
#include "core/request.hpp"
#include "protocol/home.hpp"

namespace torva {
namespace {

using RequestCode = protocol::home::Code;

Request writeChat(ChatChannel channel) {
    return Request{RequestCode::WriteChat}.number("chatType", static_cast<int>(channel));
}

} // namespace

void requestPlayerFigures(OnReply onReply) {
    // Without a known id the request carries -1.
    const auto uid = static_cast<double>(UID().value_or(-1));
    send(Owner::application(), Request{RequestCode::PlayerFigures}.number("uid", uid).quietly(), std::move(onReply));
}

void requestBadgeCheck(OnReply onAnswer) {
    send(Owner::application(), Request{RequestCode::BadgeCheck}.quietly(),
         [onAnswer = std::move(onAnswer)](const Reply& reply) {
             // A failed check ends here, so it cannot clear flags that an earlier one has set.
             if (reply.ok()) onAnswer(reply);
         });
}

void requestChat(Owner owner, OnReply onReply) {
    send(owner, Request{RequestCode::ReadChat}, std::move(onReply));
}

void pollChat(Owner owner, const ChatLog& log, OnReply onReply) {
    Request request{RequestCode::ReadChat};
    for (const ChatChannelKeys& keys : chatChannels) {
        // A channel with no message time in the log adds no field; the others add theirs to the
        // same request.
        const Record seen = log.newest(keys.channel)["message_time"];
        if (seen.present()) request.value(keys.lastSeen, seen);
    }
    send(owner, request.quietly(), std::move(onReply));
}

void sendChatMessage(Owner owner, ChatChannel channel, std::string_view message, OnReply onReply) {
    send(owner, writeChat(channel).text("message", message), std::move(onReply));
}

void deleteChatMessage(Owner owner, ChatChannel channel, const Record& id, OnReply onReply) {
    send(owner, writeChat(channel).value("deleteID", id), std::move(onReply));
}

} // namespace torva
