// The earlier unions: founding, joining, the members' posts, the board, the notice and the shop. The samples of
// "content/old/server/union/samples.json" are founded once, by accounts that no device can log in to; its seekers,
// accounts of the same kind in no union, apply to each union that a player founds to take applications.

#include "localserver/frame/content.hpp"
#include "localserver/frame/written_name.hpp"
#include "localserver/frame/written_text.hpp"
#include "localserver/handler.hpp"
#include "localserver/old/common/chat_unions.hpp"
#include "localserver/old/common/earlier_routes.hpp"
#include "localserver/old/common/install.hpp"
#include "localserver/old/union/donations.hpp"
#include "localserver/old/union/missions.hpp"
#include "protocol/old/union.hpp"

namespace torva::server::old {
namespace {

// Answers the requests of the earlier unions from two kinds of record: a stored document for each
// union, and each player's "old_union" state. Membership is written on both sides, as an entry in
// the union's `members` and as `gid` in the player's state; admit links them, and leave and expel
// undo both. Handlers for the caller's own union get it from unionOf, which founds the samples on
// first use and drops a link that no longer holds. They then check the post and the input, charge,
// and change the records. installUnions binds the handlers to their codes.
constexpr std::string_view kind = "old_union";
constexpr int unionCoin = 10011;
constexpr int crystal = 10002;
// The refusal in appoint spells out this number in its text, so the two change together.
constexpr int mostVices = 2;
// Counts lines, not days: write drops the oldest once the board grows past this.
constexpr int boardKept = 50;
/// A union's name is one line, as short as the live guild's.
constexpr int longestName = 12;

/// What a member writes: the union's name, a comment or notice, which may be empty, or a line of the board.
enum class Writing { Name, Text, Message };

using Code = protocol::old::unions::Code;

// Besides the sample unions this data holds the rules of the feature: the founding cost, the
// limits of written text, the shop's rows, the donation options and the milestones.
Record samples(Call& call) {
    return call.data("old/union/samples.json");
}

// Reads the player's side of the link alone, 0 meaning no union. The number may still name a union
// that has gone or no longer lists the player; unionOf and unionCardOf check that.
int membership(Player& player) {
    return player.state("old_union")["gid"].integer();
}

/// Leaving, or being expelled, is remembered: the earlier home's gate keeps a player out of unions for a day after.
void setMembership(Player& player, int gid) {
    // The moment is stored only on a change from a union to none, so setting 0 twice does not move
    // it, and joining leaves the old value in place.
    Record state = player.state("old_union");
    if (gid == 0 && state["gid"].integer() != 0) state.set("left_at", player.call().now());
    state.set("gid", gid);
}

/// `guild_lvs` holds one row a level, the first for level 1.
Record levelRow(Call& call, int level) {
    // Rows count from 1, so a level of 0 or less has no row and yields an absent record.
    if (level < 1) return {};
    return call.content().table("guild_lvs")[level];
}

// Tells whether the table has a row for that level at all; donate uses it to stop at the last
// level.
bool capacityOf(Call& call, int level) {
    return levelRow(call, level).present();
}

// A union without a level counts as level 1, and a level without a row, or a row without `num`,
// gives room for 10.
int capacity(Call& call, const Record& document) {
    return levelRow(call, document["level"].integer(1))["num"].integer(10);
}

// `is_apply` depends on the viewer, so the same union gives different entries to different
// players.
Record listEntry(Call& call, const Record& document, Player& viewer) {
    return Record::map({{"gid", document["id"]},
                        {"name", document["name"]},
                        {"icon", document["icon"]},
                        {"level", document["level"]},
                        {"member_count", document["members"].size()},
                        {"check", document["join_check"]},
                        {"comment", document["comment"]},
                        {"style", document["style"]},
                        {"is_apply", document["applications"][viewer.uid()].isSet() ? 1 : 0}});
    (void)call;
}

// The record is taken by value yet the stored union changes, since a Record refers to its content
// rather than copying it. The handlers rely on this wherever they pass a document on.
void addLog(Record document, Call& call, std::string text) {
    Record log = document.child("log");
    // A union starts without a log. The list is created on the first entry and then fetched again,
    // because the handle taken before does not refer to the new list.
    if (!log.isList()) {
        document.set("log", Record::list());
        log = document.child("log");
    }
    log.push(Record::map({{"text", std::move(text)}, {"message_time", call.now()}}));
}

// The one place where a player enters a union, for founders, samples, open joins and accepted
// applications alike. Posts are 1 for the administrator, 2 for a vice and 0 for an ordinary
// member. `since` decides later who inherits the union. Capacity and an existing membership are
// not looked at here, so callers check them first.
void admit(Call& call, Record document, Player& player, int post) {
    document.child("members").set(player.uid(), Record::map({{"post", post}, {"since", call.now()}}));
    document.child("applications").erase(player.uid());
    setMembership(player, document["id"].integer());
    addLog(document, call, player.name() + "が加入しました");
}

/// A sample account that no device can log in to.
Player& samplePlayer(Call& call, const Record& sample) {
    // `hours_away` is turned into a moment relative to the founding: 5 gives a last logout five
    // hours before now.
    Player& player = call.createEarlierPlayer();
    player.document().set("name", sample["name"]);
    player.document().set("level", sample["level"]);
    player.document().set("favorite_partner", sample["favorite_partner"]);
    player.document().set("last_logout", call.now() - sample["hours_away"].integer() * secondsPerHour);
    return player;
}

// A single record for the whole server, holding the `seeded` flag and the uids of the seekers.
Record world(Call& call) {
    return call.store().open("old_union_world", "samples");
}

// Runs its body once per store. unionOf calls it, and so does each function that reads the unions
// without going through unionOf, so that a first request of either sort finds the samples.
void seed(Call& call) {
    Record state = world(call);
    if (state["seeded"].isSet()) return;
    state.set("seeded", true);
    Record seekers = Record::list();
    for (const Record& sample : samples(call)["seekers"].values())
        seekers.push(samplePlayer(call, sample).uid());
    state.set("seekers", seekers);
    for (const Record& sample : samples(call)["unions"].values()) {
        Record document = call.store().create(std::string(kind));
        for (const char* field : {"name", "icon", "level", "exp", "style", "join_check", "asset", "comment", "notice"})
            document.set(field, sample[field]);
        document.set("members", Record::map());
        document.set("applications", Record::map());
        document.set("board", Record::list());
        // Uids are handed out while the members are created, so the board's lines name their
        // writers by position in the sample's member list, counted from 0: `member` 0 is the first
        // one listed. A position beyond the list throws from `at`, so the data must keep to it.
        std::vector<int> uids;
        for (const Record& member : sample["members"].values()) {
            Player& player = samplePlayer(call, member);
            admit(call, document, player, member["post"].integer());
            uids.push_back(player.uid());
        }
        for (const Record& line : sample["board"].values())
            document.child("board").push(
                Record::map({{"uid", uids.at(static_cast<std::size_t>(line["member"].integer()))},
                             {"message", line["message"]},
                             {"message_time", call.now() - line["minutes_ago"].integer() * secondsPerMinute}}));
    }
}

/// The sender's union, absent when it has none or it has gone.
Record unionOf(Call& call) {
    // Checks both sides of the link before trusting `gid`: the union must exist and list the
    // caller. Otherwise `gid` is cleared directly instead of through setMembership, so no
    // `left_at` is written and the player is not treated as having left.
    seed(call);
    const int gid = membership(call.player());
    if (gid == 0) return {};
    Record document = call.store().find(std::string(kind), gid);
    if (document.absent() || document["members"][call.uid()].absent()) {
        call.player().state("old_union").set("gid", 0);
        return {};
    }
    return document;
}

// A uid that is not in the union reads as 0, the same as an ordinary member, so this alone does
// not prove membership.
int postOf(const Record& document, int uid) {
    return document["members"][uid]["post"].integer();
}

std::string nameOf(Call& call, int uid) {
    Player* player = call.findPlayer(uid);
    return player ? player->name() : "";
}

Record guildInfo(Call& call, const Record& document) {
    // Without a union the client gets a `gid` of 0 and no other field.
    if (document.absent()) return Record::map({{"gid", 0}});
    std::string master;
    // The administrator is not stored on the union itself but found by post 1 among the members,
    // so a change of post needs no second update.
    for (const auto& [uid, member] : document["members"].entries())
        if (member["post"].is(1)) master = nameOf(call, Record(uid).integer());
    Record info = Record::map({{"gid", document["id"]},
                               {"master_name", master},
                               {"member_count", document["members"].size()},
                               {"user_post", postOf(document, call.uid())}});
    for (const char* field : {"name", "icon", "level", "exp", "style", "join_check", "asset", "comment", "notice"})
        info.set(field, document[field]);
    return info;
}

// `num` is what the player holds at this moment, not the amount gained or spent. Call it after the
// charge and the grant, or the client shows old counts.
Record newItems(Player& player, std::initializer_list<int> numbers) {
    Record list = Record::list();
    for (const int no : numbers)
        list.push(Record::map({{"no", no}, {"num", player.count(no)}, {"itid", no}}));
    return list;
}

/// The lines written after that moment; all of them by default.
Record boardLines(Call& call, const Record& document, std::int64_t after = -1) {
    Record list = Record::list();
    for (const Record& line : document["board"].values()) {
        // The comparison is strict, so passing the time of the last line sent does not send that
        // line again. With the default of -1 a line at time 0 still passes.
        if (line["message_time"].integer64() <= after) continue;
        const int uid = line["uid"].integer();
        // A writer whose account cannot be found keeps the line, with an empty name and partner 0.
        Player* writer = call.findPlayer(uid);
        list.push(Record::map({{"uid", uid},
                               {"name", writer ? writer->name() : ""},
                               {"message", line["message"]},
                               {"message_time", line["message_time"]},
                               {"favorite_partner", writer ? writer->document()["favorite_partner"] : Record(0)},
                               {"my_message", uid == call.uid() ? 1 : 0}}));
    }
    return list;
}

// `least` is the lowest post allowed, where a larger number ranks lower: 1 admits the
// administrator, 2 the vices as well. Post 0 needs its own test, because as a number it would pass
// `post > least` although it ranks below both.
Refused needsPost(const Record& document, Call& call, int least) {
    if (document.absent()) return Refusal{"ユニオンに所属していません"};
    const int post = postOf(document, call.uid());
    if (post == 0 || post > least) return Refusal{"権限がありません"};
    return std::nullopt;
}

Answer load(Call& call) {
    // A caller without a union is answered too: guildInfo gives `gid` 0, the log and donations
    // become empty lists, and `chat_update_flag` is false.
    const Record document = unionOf(call);
    const Record data = samples(call);
    Record reply = Record::map({{"guild_info", guildInfo(call, document)},
                                {"guild_system_info", document["log"].orElse(Record::list())},
                                {"guildDonateNotice", document["donations"].orElse(Record::list())},
                                {"donate_item", data["donate_item"]},
                                {"donate_reward", data["donate_reward"]},
                                {"table_data", Record::map()},
                                {"mission_open", false},
                                {"chat_update_flag", document.present()},
                                {"batchCheck", false}});
    for (const char* field :
         {"create_cost", "create_text", "leave_text", "maxlen", "maxheight", "error_text", "chat_update_time"})
        reply.set(field, data[field]);
    // Comes last because it adds its fields to the finished reply; the document it gets may be
    // absent.
    addMissionState(call, document, reply);
    return reply;
}

Answer list(Call& call) {
    seed(call);
    Record guilds = Record::list();
    for (const Record& document : call.store().all(std::string(kind))) {
        // Shows at most ten unions, in the order in which the store returns them, full ones
        // included.
        if (guilds.size() >= 10) break;
        guilds.push(listEntry(call, document, call.player()));
    }
    return {{"guilds", guilds}};
}

Answer search(Call& call) {
    seed(call);
    // The search text is read as a union's number, not as part of its name.
    const Record document = call.store().find(std::string(kind), call.integer("search_text"));
    if (document.absent()) return Refusal{"ユニオンが見つかりません"};
    return {{"guild", listEntry(call, document, call.player())}};
}

/// What a member writes is shown to every member: a name, a comment, a notice, a line of the board. It keeps to the
/// limits by which the client checks it: at most `maxlen` characters and fewer lines than `maxheight`, the line feeds
/// among the characters; a name is one line of at most `longestName`.
Refused checkText(Call& call, std::string& text, Writing writing) {
    const Record data = samples(call);
    // The message for a name that is too long states the limit of 12 itself, so it must change
    // with longestName.
    if (writing == Writing::Name)
        return checkWrittenText(text, {.longest = longestName,
                                       .isName = true,
                                       .blank = "ユニオン名を入力してください",
                                       .tooLong = "ユニオン名は12文字以内で入力してください"});
    // The limits for comments, notices and messages come from the data. A `maxheight` of 5 gives
    // `mostLines` 4, because the client wants fewer lines than that value. A comment or notice may
    // be left empty, a message may not.
    const std::string tooLong = data["error_text"].text();
    return checkWrittenText(text,
                            {.longest = data["maxlen"].integer(100),
                             .mostLines = data["maxheight"].integer(5) - 1,
                             .required = writing == Writing::Message,
                             .blank = writing == Writing::Message ? "メッセージを入力してください" : unshowableText,
                             .tooLong = tooLong});
}

/// The chat shows a union by its name, so no two bear names that pass for each other.
bool isTaken(Call& call, std::string_view name) {
    seed(call);
    // Names are compared by key rather than by exact text, so a name that differs only in ways the
    // key ignores also counts as taken. The key of the new name is made once and held against each
    // union.
    const NameKey key = nameKey(name);
    return std::ranges::any_of(call.store().all(std::string(kind)),
                               [&](const Record& document) { return nameKey(document["name"].text()).passesFor(key); });
}

Answer found(Call& call) {
    Player& player = call.player();
    // All refusals come before the union is created, and the charge is the last of them, so a bad
    // name or comment costs nothing and a failed payment leaves no union behind.
    if (unionOf(call).present()) return Refusal{"すでにユニオンに加入済みです"};
    std::string name = call.text("guild_name");
    if (auto refusal = checkText(call, name, Writing::Name)) return *refusal;
    if (isTaken(call, name)) return Refusal{"その名前はすでに使われています"};
    std::string comment = call.text("comment");
    if (auto refusal = checkText(call, comment, Writing::Text)) return *refusal;
    if (auto refusal = player.charge(crystal, samples(call)["create_cost"].integer(300))) return *refusal;
    Record document = call.store().create(std::string(kind));
    document.set("name", name);
    // Out of range numbers are pulled to the nearest allowed value instead of being refused: an
    // icon of 12 becomes 9, a style of 0 becomes 1.
    document.set("icon", std::clamp(call.integer("icon"), 0, 9));
    document.set("level", 1);
    document.set("exp", 0);
    document.set("asset", 0);
    document.set("style", std::clamp(call.integer("style", 2), 1, 4));
    document.set("join_check", call.integer("check") == 1 ? 1 : 0);
    document.set("comment", comment);
    document.set("notice", "");
    document.set("members", Record::map());
    document.set("applications", Record::map());
    document.set("board", Record::list());
    // Needs the `members` and `applications` maps set above, as it writes to one and erases from
    // the other. The founder gets post 1.
    admit(call, document, player, 1);
    // Players looking for a union apply to a new one that takes applications.
    if (document["join_check"].is(1))
        for (const Record& uid : world(call)["seekers"].values())
            if (Player* seeker = call.findPlayer(uid.integer()); seeker && membership(*seeker) == 0)
                document.child("applications").set(seeker->uid(), call.now());
    // The count is read after the charge, so the client sees the crystals that are left.
    return {{"new_items", newItems(player, {crystal})}};
}

Answer apply(Call& call) {
    Player& player = call.player();
    if (unionOf(call).present()) return Refusal{"すでにユニオンに加入済みです"};
    Record document = call.store().find(std::string(kind), call.integer("apply_gid"));
    if (document.absent()) return Refusal{"ユニオンが見つかりません"};
    // Checked for unions that take applications as well, so nobody can apply to a full one.
    if (document["members"].size() >= capacity(call, document)) return Refusal{"ユニオンの人数が上限です"};
    if (document["join_check"].is(1)) {
        // Applications are kept by uid, so applying again replaces the time and adds no second
        // entry. `check` 1 tells the client that it has to wait, 0 that it has joined.
        document.child("applications").set(player.uid(), call.now());
        return {{"check", 1}};
    }
    admit(call, document, player, 0);
    return {{"check", 0}};
}

Answer settings(Call& call) {
    Record document = unionOf(call);
    if (auto refusal = needsPost(document, call, 1)) return *refusal;
    std::string comment = call.text("comment");
    // The comment is checked before the first change, so a refusal leaves all settings as they
    // were.
    if (auto refusal = checkText(call, comment, Writing::Text)) return *refusal;
    document.set("icon", std::clamp(call.integer("icon"), 0, 9));
    document.set("join_check", call.integer("check") == 1 ? 1 : 0);
    document.set("comment", comment);
    document.set("style", std::clamp(call.integer("style", 2), 1, 4));
    return {};
}

// A running day number, used to compare days without storing a reset. It rises when the clock
// passes a multiple of the day's length: with 86400 seconds a day, 172799 gives 1 and 172800 gives
// 2.
std::int64_t today(Call& call) {
    return call.now() / secondsPerDay;
}

Answer members(Call& call) {
    const Record document = unionOf(call);
    if (document.absent()) return Refusal{"ユニオンに所属していません"};
    Record list = Record::list();
    int vices = 0;
    for (const auto& [key, member] : document["members"].entries()) {
        const int uid = Record(key).integer();
        Player* player = call.findPlayer(uid);
        // Members whose account cannot be found are left out of the list and of the vice count,
        // while `member_count` elsewhere counts the entries themselves.
        if (!player) continue;
        if (member["post"].is(2)) ++vices;
        list.push(memberListRow(call, *player, member, MemberNumber::Shown));
    }
    return {{"guild_member_list", list}, {"sub_post_count", vices}};
}

Answer applicants(Call& call) {
    // Every member may look at the applications; answering them takes post 1 or 2.
    const Record document = unionOf(call);
    if (document.absent()) return Refusal{"ユニオンに所属していません"};
    Record list = Record::list();
    for (const auto& [key, since] : document["applications"].entries()) {
        const int uid = Record(key).integer();
        Player* player = call.findPlayer(uid);
        if (!player) continue;
        list.push(Record::map(
            {{"uid", uid},
             {"name", player->name()},
             {"favorite_partner", player->document()["favorite_partner"]},
             {"level", player->level()},
             {"fp", player->level() * 250},
             {"userData", Record::map({{"logout", player->document()["last_logout"].integer64(since.integer64())}})}}));
    }
    return {{"guild_apply_list", list}};
}

/// A change of another member's post or membership, which only the administrator makes.
Answer onMember(Call& call, std::string_view key, const std::function<Refused(Record, Player&)>& change) {
    Record document = unionOf(call);
    // Holds the checks that appoint, depose and expel share, so `change` can count on an
    // administrator as caller and on a target who is another member of the same union.
    if (auto refusal = needsPost(document, call, 1)) return *refusal;
    const int uid = call.integer(key);
    Player* player = call.findPlayer(uid);
    // The administrator cannot be the target, which keeps the union from losing its post 1 this
    // way.
    if (!player || uid == call.uid() || document["members"][uid].absent()) return Refusal::badRequest();
    if (auto refusal = change(document, *player)) return *refusal;
    return {};
}

Answer appoint(Call& call) {
    return onMember(call, "appoint_uid", [&call](Record document, Player& player) -> Refused {
        // The vices are counted afresh from the members, so there is no counter to keep in step
        // with depose, expel and leave. The target must hold post 0, so a vice is not appointed
        // twice.
        int vices = 0;
        for (const Record& member : document["members"].values())
            if (member["post"].is(2)) ++vices;
        if (vices >= mostVices) return Refusal{"副管理者は2人まで任命できます"};
        if (!document["members"][player.uid()]["post"].is(0)) return Refusal::badRequest();
        document.child("members").child(player.uid()).set("post", 2);
        addLog(document, call, player.name() + "が副管理者に任命されました");
        return std::nullopt;
    });
}

Answer depose(Call& call) {
    return onMember(call, "depose_uid", [&call](Record document, Player& player) -> Refused {
        // Only a vice can be deposed; the player stays a member and `since` is untouched, so the
        // place in the succession is kept.
        if (!document["members"][player.uid()]["post"].is(2)) return Refusal::badRequest();
        document.child("members").child(player.uid()).set("post", 0);
        addLog(document, call, player.name() + "が副管理者から解任されました");
        return std::nullopt;
    });
}

Answer expel(Call& call) {
    return onMember(call, "fired_uid", [&call](Record document, Player& player) -> Refused {
        // Both sides of the link are undone, and setMembership records the moment of leaving as it
        // does in leave.
        document.child("members").erase(player.uid());
        setMembership(player, 0);
        addLog(document, call, player.name() + "が追放されました");
        return std::nullopt;
    });
}

Answer leave(Call& call) {
    Record document = unionOf(call);
    if (document.absent()) return Refusal{"ユニオンに所属していません"};
    Player& player = call.player();
    // Read before the erase, since afterwards the post is gone and would read as 0.
    const bool wasMaster = postOf(document, player.uid()) == 1;
    document.child("members").erase(player.uid());
    setMembership(player, 0);
    // The last member's departure removes the union, so no union is left empty and there is an
    // heir whenever the other branch runs.
    if (document["members"].empty()) {
        call.store().remove(std::string(kind), document["id"]);
    } else {
        addLog(document, call, player.name() + "が脱退しました");
        if (wasMaster) { // the longest-serving member takes over
            std::string heir;
            std::int64_t since = std::numeric_limits<std::int64_t>::max();
            // The smallest `since` wins, whatever post its holder has. The comparison is strict,
            // so on a tie the first entry stays: with times 100, 50 and 50 the first of the two
            // 50s takes over.
            for (const auto& [key, member] : document["members"].entries())
                if (member["since"].integer64() < since) {
                    since = member["since"].integer64();
                    heir = key;
                }
            document.child("members").child(heir).set("post", 1);
        }
    }
    return {{"guild_info", Record::map({{"gid", 0}})}, {"new_items", Record::list()}};
}

Answer answerApplication(Call& call, std::string_view key, bool accept) {
    Record document = unionOf(call);
    if (auto refusal = needsPost(document, call, 2)) return *refusal;
    const int uid = call.integer(key);
    Player* player = call.findPlayer(uid);
    // The application itself must exist, so a uid sent by the client cannot pull in a player who
    // did not apply.
    if (!player || document["applications"][uid].absent()) return Refusal{"申請が見つかりません"};
    document.child("applications").erase(uid);
    if (!accept) return {};
    // An applicant may have joined another union while waiting, and the union may have filled up
    // since, so both are checked again at the moment of acceptance.
    if (membership(*player) != 0) return Refusal{"すでに他のユニオンに加入しています"};
    if (document["members"].size() >= capacity(call, document)) return Refusal{"ユニオンの人数が上限です"};
    admit(call, document, *player, 0);
    return {};
}

Answer board(Call& call) {
    Record document = unionOf(call);
    if (document.absent()) return Refusal{"ユニオンに所属していません"};
    // Two marks are kept for each player: `board_sent` is the newest line delivered, `board_seen`
    // the newest one shown with the board open. Their difference lets a poll deliver a line and
    // still report it as unread.
    Record seen = call.player().state("old_union");
    // Lists count from 1, so the index equal to the size is the last line. An empty board gives 0.
    const std::int64_t newest =
        document["board"].size() > 0 ? document["board"][document["board"].size()]["message_time"].integer64() : 0;
    // Without `difference` the player is opening the board: the whole of it is sent and both marks
    // move to the newest line.
    if (!call.has("difference")) {
        seen.set("board_seen", newest);
        seen.set("board_sent", newest);
        return {{"guild_message_info", boardLines(call, document)},
                {"chat_update_data", Record::map({{"time", samples(call)["chat_update_time"]}, {"flag", true}})}};
    }
    // A poll: the lines since the last one; with the board open they also count as seen.
    const std::int64_t sent = seen["board_sent"].present() ? seen["board_sent"].integer64() : newest;
    Record lines = boardLines(call, document, sent);
    seen.set("board_sent", newest);
    if (call.has("tumeUpdate")) seen.set("board_seen", newest);
    return {{"guild_message_info", lines}, {"batchCheck", newest > seen["board_seen"].integer64()}};
}

Answer write(Call& call) {
    Record document = unionOf(call);
    if (document.absent()) return Refusal{"ユニオンに所属していません"};
    std::string message = call.text("message");
    if (auto refusal = checkText(call, message, Writing::Message)) return *refusal;
    Record lines = document.child("board");
    // One second apart at least, so that a writer's time names one line.
    std::int64_t at = call.now();
    // If the last line bears 1000 and the clock also says 1000, the new line gets 1001.
    // deleteMessage finds a line by uid and time, so equal times would remove more than one.
    if (lines.size() > 0) at = std::max(at, lines[lines.size()]["message_time"].integer64() + 1);
    lines.push(Record::map({{"uid", call.uid()}, {"message", message}, {"message_time", at}}));
    if (lines.size() > boardKept) {
        Record kept = Record::list();
        const std::vector<Record> all = lines.values();
        // Copies the last 50 lines in their order: with 51 lines the copy starts at index 1, since
        // this vector counts from 0 unlike a Record list.
        for (std::size_t i = all.size() - boardKept; i < all.size(); ++i)
            kept.push(all[i]);
        document.set("board", kept);
    }
    // The reply carries the whole board, so the writer's marks move to the new line and the next
    // poll neither repeats it nor reports it as unread.
    Record seen = call.player().state("old_union");
    seen.set("board_seen", at);
    seen.set("board_sent", at);
    return {{"guild_message_info", boardLines(call, document)}};
}

Answer deleteMessage(Call& call) {
    Record document = unionOf(call);
    if (document.absent()) return Refusal{"ユニオンに所属していません"};
    const int uid = call.integer("message_uid");
    const std::int64_t at = Record(call.text("message_time")).integer64();
    // A member may delete lines of their own, the administrator those of others too. Vices have no
    // such right.
    if (uid != call.uid() && postOf(document, call.uid()) != 1) return Refusal{"権限がありません"};
    Record kept = Record::list();
    // A time that matches no line removes nothing, and the reply is then the unchanged board.
    for (const Record& line : document["board"].values())
        if (!(line["uid"].is(uid) && line["message_time"].integer64() == at)) kept.push(line);
    document.set("board", kept);
    return {{"guild_message_info", boardLines(call, document)}};
}

Answer notice(Call& call) {
    Record document = unionOf(call);
    // Unlike applications, which a vice may answer, the notice is left to the administrator.
    if (auto refusal = needsPost(document, call, 1)) return *refusal;
    std::string text = call.text("notice");
    if (auto refusal = checkText(call, text, Writing::Text)) return *refusal;
    document.set("notice", text);
    return {{"notice", document["notice"]}};
}

Answer shop(Call& call) {
    if (unionOf(call).absent()) return Refusal{"ユニオンに所属していません"};
    // Purchases are counted in the player's state, not in the union, so they carry over to the
    // next union. `times` is what is left: a row of 5 with 2 bought shows 3.
    Record bought = call.player().state("old_union").child("bought");
    Record rows = Record::list();
    for (const Record& row : samples(call)["shop"].values())
        rows.push(Record::map(
            {{"times", row["times"].integer() - bought[row["no"].integer()].integer()},
             {"data",
              Record::map(
                  {{"no", row["no"]}, {"item", row["item"]}, {"price", row["price"]}, {"order", row["order"]}})}}));
    return {{"shop_items", rows}};
}

Answer buy(Call& call) {
    if (unionOf(call).absent()) return Refusal{"ユニオンに所属していません", 9000};
    Player& player = call.player();
    const int no = call.integer("no");
    const int count = call.integer("num");
    Record row;
    for (const Record& candidate : samples(call)["shop"].values())
        if (candidate["no"].is(no)) row = candidate;
    // A count below 1 is refused here, before it could turn the price and the grant below into
    // zero or negative amounts.
    if (row.absent() || count < 1) return Refusal::badRequest();
    Record bought = player.state("old_union").child("bought");
    if (bought[no].integer() + count > row["times"].integer()) return Refusal{"これ以上購入出来ません"};
    // Index 1 of a price or item is the item's number and index 2 the amount for one purchase, so
    // a price of 30 with a count of 4 charges 120. The charge comes before the grant, so a player
    // who cannot pay receives nothing and no purchase is counted.
    if (auto refusal = player.charge(row["price"][1].integer(), row["price"][2].integer64() * count)) return *refusal;
    (void)player.grant(row["item"][1].integer(), row["item"][2].integer64() * count);
    bought.set(no, bought[no].integer() + count);
    return {{"new_items", newItems(player, {row["price"][1].integer(), row["item"][1].integer()})}};
}

/// The union's construction progress of the day; it starts again at 0 each day.
std::int64_t progressToday(Call& call, const Record& document) {
    // Nothing resets the stored progress at midnight; a `donate_day` other than today simply makes
    // it count as 0.
    return document["donate_day"].integer64() == today(call) ? document["donate_exp"].integer64() : 0;
}

// Empties the claims on the first call of a day, so even construction, which just shows them, may
// write to the player's state. The record returned is the stored one, and claimMilestone marks its
// claim through it.
Record claimedToday(Call& call) {
    Record state = call.player().state("old_union");
    if (state["claimed_day"].integer64() != today(call)) {
        state.set("claimed_day", today(call));
        state.set("claimed", Record::map());
    }
    return state.child("claimed");
}

Answer construction(Call& call) {
    const Record document = unionOf(call);
    if (document.absent()) return Refusal{"ユニオンに所属していません"};
    const Record data = samples(call);
    // `donateFlag` is 1 while the player can still donate today and 0 afterwards.
    const bool donated = call.player().state("old_union")["donated_day"].integer64() == today(call);
    return {{"notice_text", data["donate_notice"]},
            {"donate_exp", progressToday(call, document)},
            {"donate_reward_max", data["donate_reward_max"]},
            {"donateFlag", donated ? 0 : 1},
            {"donate_reward", claimedToday(call).clone()}};
}

Answer donate(Call& call) {
    Record document = unionOf(call);
    if (document.absent()) return Refusal{"ユニオンに所属していません"};
    Player& player = call.player();
    Record state = player.state("old_union");
    // One donation a day for each player, kept in the player's state, so changing unions does not
    // allow a second one.
    if (state["donated_day"].integer64() == today(call)) return Refusal{"本日は建設済みです"};
    Record option;
    for (const Record& candidate : samples(call)["donate_item"].values())
        if (candidate["no"].is(call.integer("donate_type"))) option = candidate;
    if (option.absent()) return Refusal::badRequest();
    if (auto refusal = player.charge(option["cost"][1].integer(), option["cost"][2].integer64())) return *refusal;
    const Record reward = option["reward"][1];
    (void)player.grant(reward[1].integer(), reward[2].integer64());
    state.set("donated_day", today(call));
    // The donation is counted on the member's entry in this union, which goes when the member
    // leaves.
    countDonation(call, document.child("members").child(player.uid()), option);
    // Must run before `donate_day` is set, because progressToday tests that day. With 40 left from
    // yesterday and a donation of 10 the result is 10; in the other order the old 40 would count
    // as today's and give 50.
    document.set("donate_exp", progressToday(call, document) + option["progress"].integer64());
    document.set("donate_day", today(call));
    document.set("exp", document["exp"].integer64() + option["guild_exp"].integer64());
    document.set("asset", document["asset"].integer64() + option["asset"].integer64());
    const int level = document["level"].integer();
    const Record row = levelRow(call, level);
    // The row's `exp` is compared with the union's running total, which is not reduced on a rise.
    // If the row for level 2 asks for 500, going from 480 to 510 gives level 3, provided the table
    // has that row. One donation raises the level by one step at most.
    if (row.present() && document["exp"].integer64() >= row["exp"].integer64() && capacityOf(call, level + 1))
        document.set("level", level + 1);
    Record donations = document.child("donations");
    // Created on the first donation and fetched again, as in addLog.
    if (!donations.isList()) {
        document.set("donations", Record::list());
        donations = document.child("donations");
    }
    donations.push(Record::map({{"text", player.name() + "が建設しました（" + option["progress"].text() + "進行）"},
                                {"message_time", call.now()}}));
    return {{"new_items", newItems(player, {option["cost"][1].integer(), reward[1].integer()})},
            {"guildDonateNotice", document["donations"]}};
}

Answer claimMilestone(Call& call) {
    const Record document = unionOf(call);
    if (document.absent()) return Refusal{"ユニオンに所属していません"};
    const std::string key = call.text("reward_id");
    const Record milestone = samples(call)["donate_reward"][key];
    if (milestone.absent()) return Refusal::badRequest();
    // Claims belong to the player and progress to the union: a member may claim without having
    // donated, but not a second time that day by moving to another union.
    Record claimed = claimedToday(call);
    if (claimed[key].is(1)) return Refusal{"報酬を受取済みです"};
    if (progressToday(call, document) < milestone["pro_value"].integer64()) return Refusal{"進行度が足りません"};
    for (const Record& reward : milestone["reward"].values())
        (void)call.player().grant(reward[1].integer(), reward[2].integer64());
    claimed.set(key, 1);
    return {};
}

/// A union as a chat card shows it to the caller.
Record cardOf(Call& call, const Record& document) {
    return Record::map({{"gid", document["id"]},
                        {"name", document["name"]},
                        {"icon", document["icon"]},
                        {"level", document["level"]},
                        {"member_count", document["members"].size()},
                        {"member_count_max", capacity(call, document)},
                        {"join_check", document["join_check"]},
                        {"comment", document["comment"]},
                        {"style", document["style"]},
                        {"is_apply", document["applications"][call.uid()].isSet() ? 1 : 0}});
}

} // namespace

Record unionCardOf(Call& call, Player& member) {
    // Looks at any player, not just the caller, and leaves a link that no longer holds as it is:
    // the answer is simply absent, while unionOf would also clear it.
    seed(call);
    const int gid = membership(member);
    if (gid == 0) return {};
    const Record document = call.store().find(std::string(kind), gid);
    if (document.absent() || document["members"][member.uid()].absent()) return {};
    return cardOf(call, document);
}

Record unionCardNamed(Call& call, std::string_view name) {
    // Matches the exact text of the name, not the looser key that isTaken uses, and gives an
    // absent record when no union bears it.
    seed(call);
    for (const Record& document : call.store().all(std::string(kind)))
        if (document["name"].text() == name) return cardOf(call, document);
    return {};
}

int callersUnion(Call& call) {
    // Gives 0 when the caller has no union, after the same check and clearing of the link as in
    // the handlers.
    return unionOf(call)["id"].integer();
}

void installUnions(Registry& registry) {
    handleEarlier(registry,
                  {
                      {Code::Load, load},
                      {Code::List, list},
                      {Code::Search, search},
                      {Code::Found, found},
                      {Code::Apply, apply},
                      {Code::Settings, settings},
                      {Code::Members, members},
                      {Code::Applicants, applicants},
                      {Code::Appoint, appoint},
                      {Code::Depose, depose},
                      {Code::Expel, expel},
                      {Code::Leave, leave},
                      {Code::Accept, [](Call& call) { return answerApplication(call, "apply_uid", true); }},
                      {Code::Refuse, [](Call& call) { return answerApplication(call, "refuse_apply_uid", false); }},
                      {Code::Board, board},
                      {Code::Write, write},
                      {Code::DeleteMessage, deleteMessage},
                      {Code::Notice, notice},
                      {Code::Shop, shop},
                      {Code::Construction, construction},
                      {Code::Donate, donate},
                      {Code::ClaimMilestone, claimMilestone},
                      {Code::Buy, buy},
                  });
    registry.onEarlierVeteran([](Player& player) {
        (void)player.grant(unionCoin, 500);
        player.document().set("favorite_partner", 16);
    });
}

} // namespace torva::server::old
