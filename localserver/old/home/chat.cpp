/*
 * Keeps one shared message board in the store and a small state for each viewer with the blocked
 * authors and the last serial seen. Each message carries a rising serial, which lets a poll ask
 * for just what is new. Posting, deleting and blocking change the board or the viewer's state and
 * then answer with the whole board as that viewer may see it. Author cards are built apart from
 * the board, from the sample data first and from a player's account otherwise.
 */
#include "localserver/frame/written_text.hpp"
#include "localserver/handler.hpp"
#include "localserver/old/common/chat_unions.hpp"
#include "localserver/old/common/earlier_account.hpp"
#include "localserver/old/common/earlier_routes.hpp"
#include "localserver/old/common/install.hpp"
#include "protocol/old/home.hpp"

#include <algorithm>

/// The earlier world chat: one board for every earlier account, its authors' cards, the block list of each viewer,
/// a developer's delete, and applications to the authors' unions. The board starts with the sample messages of
/// "old/home/chat.json", whose authors are kept there too; each names the sample union it belongs to, and a card
/// shows that union, or an account's own, as the union list does, so that an application from the card reaches it.
namespace torva::server::old {
namespace {

using Code = protocol::old::home::Code;

// The board's limit: a post beyond it pushes out the oldest message.
constexpr int keptMessages = 50;
constexpr WrittenField chatMessage{
    .longest = 256, .mostLines = 5, .blank = "メッセージを入力してください", .tooLong = "メッセージが長すぎます"};
// Sent to the client as updateTime, in milliseconds.
constexpr int pollMs = 10000;
constexpr int applyLevel = 10;

Record sampleData(Call& call) {
    return call.data("old/home/chat.json");
}

// Opens the shared board and fills it the first time. An emptied board still holds a list, so
// deleting every message does not bring the samples back.
Record board(Call& call) {
    Record board = call.store().open("old_world_chat", "board");
    if (!board["messages"].isList()) {
        Record messages = Record::list();
        const Timestamp start = call.now() - 3600;
        int serial = 0;
        for (const Record& sample : sampleData(call)["messages"].values()) {
            Record message = sample.clone();
            // The samples are laid out from an hour ago: one with minutes 5 is dated 55 minutes
            // before the board was first opened.
            message.set("message_time", start + sample["minutes"].integer64() * 60);
            message.erase("minutes");
            message.set("serial", ++serial);
            messages.push(message);
        }
        board.set("messages", messages);
        // The last serial given out, from which posting counts on.
        board.set("serial", serial);
    }
    return board;
}

Record viewerState(Player& player) {
    return player.state("old_chat");
}

bool blocked(Player& viewer, const Record& uid) {
    for (const Record& one : viewerState(viewer)["blocked"].values())
        if (one.is(uid.number())) return true;
    return false;
}

/// The messages as this viewer sees them, newer than the serial given.
Record messagesFor(Call& call, Player& viewer, int after) {
    Record list = Record::list();
    // Blocked messages raise newest as well. After serial 12, with 13 blocked and 14 not, the
    // viewer gets 14 alone and seen becomes 14, so later polls skip both.
    int newest = after;
    for (const Record& stored : board(call)["messages"].values()) {
        newest = std::max(newest, stored["serial"].integer());
        if (stored["serial"].integer() <= after || blocked(viewer, stored["uid"])) continue;
        // A clone, because the serial is dropped for the client while the board must keep it.
        Record message = stored.clone();
        message.erase("serial");
        message.set("my_message", stored["uid"].is(viewer.uid()) ? 1 : 0);
        list.push(message);
    }
    viewerState(viewer).set("seen", newest);
    return list;
}

/// The unit that stands beside the author's messages: the first of its units.
int secretaryOf(Player& player) {
    // First means lowest by key. An account without units, or a unit without a number, shows 16.
    const std::vector<Record> units = partners(player).valuesByKey();
    return units.empty() ? 16 : units.front()["no"].integer(16);
}

int developer(Player& player) {
    return player.document()["developer"].integer();
}

Answer boardReply(Call& call, int after) {
    Player& viewer = call.player();
    return {{"message_info", messagesFor(call, viewer, after)}, {"developer", developer(viewer)}};
}

Answer open(Call& call) {
    Player& viewer = call.player();
    // A request with difference is a poll and gets only what came after the serial last seen. Any
    // other opens the window: it starts from 0 and learns the polling interval too.
    if (call.has("difference")) return boardReply(call, viewerState(viewer)["seen"].integer());
    Record reply = Record::map({{"message_info", messagesFor(call, viewer, 0)},
                                {"developer", developer(viewer)},
                                {"updateTime", pollMs},
                                {"updateFlag", true}});
    return reply;
}

Answer post(Call& call) {
    Player& viewer = call.player();
    std::string text = call.text("message");
    if (auto refusal = checkWrittenText(text, chatMessage)) return *refusal;
    Record chat = board(call);
    // Counted from the board's own counter and not from its last message, so a deleted message's
    // serial is not given out again and the viewers' seen marks stay valid.
    const int serial = chat["serial"].integer() + 1;
    chat.set("serial", serial);
    Record messages = chat["messages"];
    messages.push(Record::map({{"uid", viewer.uid()},
                               {"name", viewer.name()},
                               {"message", text},
                               {"message_time", call.now()},
                               {"favorite_partner", secretaryOf(viewer)},
                               {"serial", serial}}));
    std::vector<Record> kept = messages.values();
    // The oldest stand in front: with 51 messages the first one goes. The size check matters,
    // since stepping back 50 from the end of a shorter list would leave its range.
    if (std::ssize(kept) > keptMessages) kept.erase(kept.begin(), kept.end() - keptMessages);
    chat.set("messages", Record::list(kept));
    return boardReply(call, 0);
}

Answer remove(Call& call) {
    Player& viewer = call.player();
    if (developer(viewer) < 1) return Refusal{"メッセージを削除する権限がありません"};
    Record chat = board(call);
    std::vector<Record> kept;
    bool found = false;
    for (const Record& message : chat["messages"].values()) {
        // The client never receives the serials, so a message is named by its time and its author.
        // If one author has several with the same time, they all go.
        const bool match =
            message["message_time"].is(call.number("message_time")) && message["uid"].is(call.number("message_uid"));
        found = found || match;
        if (!match) kept.push_back(message);
    }
    // With no match the board is left unwritten.
    if (!found) return Refusal{"メッセージが見つかりません"};
    chat.set("messages", Record::list(kept));
    return boardReply(call, 0);
}

/// A sample author's card, or one made from an earlier account.
Record cardOf(Call& call, int uid) {
    for (const Record& author : sampleData(call)["authors"].values())
        if (author["userData"]["uid"].is(uid)) {
            Record card = author.clone();
            // The samples store minutes away rather than a time, so they look equally recent on
            // any day: away 30 becomes 1800 seconds before now.
            card.child("userData").set("logout", call.now() - author["userData"]["away"].integer64() * 60);
            card.child("userData").erase("away");
            card.erase("union");
            // The union's name is read from the sample itself, as the card has just lost it; the
            // client gets the full union card in its place, or none if no union is found.
            if (const Record shown = unionCardNamed(call, author["union"].text()); shown.isMap())
                card.set("guildData", shown);
            return card;
        }
    Player* player = call.findPlayer(uid);
    // The empty record is no map, which the caller reports as a user not found.
    if (!player || !player->earlier()) return {};
    std::int64_t power = 0;
    // Each unit adds 1000 and 120 a level, a missing level counting as 1: units of levels 10 and 1
    // make 2200 + 1120 = 3320.
    for (const Record& unit : partners(*player).values())
        power += 1000 + 120 * unit["lv"].integer64(1);
    Record card =
        Record::map({{"userData", Record::map({{"uid", uid},
                                               {"name", player->name()},
                                               {"lv", player->level()},
                                               {"favorite_partner", secretaryOf(*player)},
                                               {"logout", player->document()["last_login"].integer64(call.now())}})},
                     {"teamData", Record::map({{"total_fp", power}})}});
    if (const Record shown = unionCardOf(call, *player); shown.isMap()) card.set("guildData", shown);
    return card;
}

Answer card(Call& call) {
    Player& viewer = call.player();
    Record info = cardOf(call, call.integer("show_uid"));
    if (!info.isMap()) return Refusal{"ユーザーが見つかりません"};
    return {{"uid", viewer.uid()},
            {"gid", callersUnion(call)},
            {"apply_level", viewer.level() >= applyLevel},
            {"user_info", info}};
}

Answer block(Call& call) {
    Player& viewer = call.player();
    // A missing uid becomes -1 and is refused with the other values below 1. Viewers cannot block
    // themselves.
    const int uid = call.integer("block_uid", -1);
    if (uid <= 0 || uid == viewer.uid()) return Refusal::badRequest();
    Record list = viewerState(viewer).child("blocked");
    // Blocking the same author again adds no second entry and still answers with the board.
    if (!blocked(viewer, Record(uid))) {
        // An entry that is not a list yet is replaced by an empty one, and the push then reads it
        // from the state again rather than through the handle taken earlier.
        if (!list.isList()) viewerState(viewer).set("blocked", Record::list());
        viewerState(viewer)["blocked"].push(uid);
    }
    return boardReply(call, 0);
}

} // namespace

void installHomeChat(Registry& registry) {
    handleEarlier(registry, {
                                {Code::ChatOpen, open},
                                {Code::ChatPost, post},
                                {Code::UserCard, card},
                                {Code::ChatDelete, remove},
                                {Code::BlockUser, block},
                            });
    // An application from a card (4655) is the earlier union's (localserver/old/union/unions.cpp).
}

} // namespace torva::server::old
