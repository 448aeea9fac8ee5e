/*
 * Links a new player to the one whose code it enters, and lets the inviter follow, reward, mail
 * and remove the members gained. Entering a code writes both sides: the inviter's document lists
 * the member under `invited`, and the member's document holds `invited_by`. The member views,
 * rewards, mails and removals all start from one list that joins those accounts with the sample
 * members in the "invite" state. That state also keeps the claimed rewards, the times of mails and
 * the auto switch, so a claim or a mail is judged afresh on each request.
 */
#include "localserver/handler.hpp"
#include "localserver/old/common/earlier_account.hpp"
#include "localserver/old/common/install.hpp"

#include <charconv>

/// "invite.php": a player's invite code, and the code of the player who invited it, entered once; the members a
/// player invited, the rewards their number and their levels earn, the mail that calls them back, and their removal
/// once they have stayed away long enough.
namespace torva::server::old {
namespace {

constexpr std::string_view script = "invite.php";
// Holds back new entries by the size of the inviter's `invited` record; sample members are kept
// elsewhere and take up no place.
constexpr int mostInvited = 10;
constexpr int lastLevel = 30; ///< Above it a player is no longer new enough to be invited.
constexpr std::string_view inviteFile = "old/common/invite.json";
// In seconds, like the times it is compared with.
constexpr std::int64_t mailInterval = 24 * 3600;

constexpr std::string_view codePrefix = "TV";
constexpr int mostCandidates = 10;

// Player 1234 has the code "TV1234". Nothing is stored: inviterOf reads the number back out of the
// code, so both must change together.
std::string codeOf(const Player& player) {
    return fmt::format("{}{}", codePrefix, player.uid());
}

/// The earlier account whose code that is. A code holds its account's number, so no other account is read.
Player* inviterOf(Call& call, std::string_view code) {
    if (!code.starts_with(codePrefix)) return nullptr;
    const std::string_view number = code.substr(codePrefix.size());
    int uid = 0;
    // The whole rest must be a number that fits an int: "TV12x" stops before the end and is
    // refused, and so is a bare prefix.
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), uid);
    if (error != std::errc() || end != number.data() + number.size()) return nullptr;
    Player* other = call.findPlayer(uid);
    // Building the code again and comparing refuses other spellings of the same number: "TV007"
    // parses to 7, whose code is "TV7".
    return other && other->earlier() && codeOf(*other) == code ? other : nullptr;
}

/// The earlier players who logged in last, by the database's index of logins, which reads no other account.
Record candidates(Call& call) {
    Record list = Record::list();
    // Asks for one more than is shown, since the caller may be among them; without it the list
    // could come out one short.
    for (Player* other :
         call.topPlayersWhere("generation", Player::earlierGeneration, "last_seen", mostCandidates + 1)) {
        if (list.size() >= mostCandidates) break;
        if (other->uid() == call.uid()) continue;
        list.push(Record::map({{"name", other->name()},
                               {"avatar", other->document()["favorite_avatar"].integer(10031)},
                               {"lv", other->level()},
                               {"vip", 1},
                               {"power", other->level() * 100},
                               {"login", other->document()["last_seen"].integer64(call.now())},
                               {"inviteId", codeOf(*other)}}));
    }
    return list;
}

// `inviteFlag` is 1 while the player may still enter a code, and 0 once `invited_by` is set.
Answer check(Call& call) {
    const bool entered = call.player().document()["invited_by"].isSet();
    return {{"inviteFlag", entered ? 0 : 1},
            {"text", "招待コードを入力すると、あなたと招待した人にジェイルが届きます"},
            {"text2", "最近ログインしたプレイヤー"},
            {"list", candidates(call)}};
}

Answer listCandidates(Call& call) {
    return {{"list", candidates(call)}};
}

// Every refusal comes before the first write, so a refused code leaves both accounts as they were.
// On success both sides are recorded and each receives 50 gems; `invited_by` then bars a second
// entry.
Answer input(Call& call) {
    Player& player = call.player();
    if (player.document()["invited_by"].isSet())
        return Refusal{"すでに入力済みです", 1, Record::map({{"info", "already"}})};
    Player* other = inviterOf(call, call.text("inviteId"));
    if (!other || other->uid() == player.uid())
        return Refusal{"招待コードが見つかりません", 1, Record::map({{"info", "inviteId"}})};
    Record invited = other->document().child("invited");
    // The limit is the inviter's, while the level tested next is that of the player entering the
    // code: level 30 still passes, 31 does not.
    if (invited.size() >= mostInvited) return Refusal{"招待人数が上限です", 1, Record::map({{"info", "inviteMax"}})};
    if (player.level() > lastLevel) return Refusal{"レベルが条件を超えています", 1, Record::map({{"info", "lv"}})};
    invited.set(player.uid(), call.now());
    player.document().set("invited_by", other->uid());
    player.grant(item::gem, 50);
    other->grant(item::gem, 50);
    return {};
}

/// The invited members: the accounts that entered the player's code, and the sample members a ready-made account
/// brings, each as the members view reads it.
Record members(Call& call) {
    Player& player = call.player();
    Record list = Record::list();
    // Each entry maps an account number to the time its code was entered, which stands in for the
    // login time when the account has none. Numbers that lead to no account are skipped.
    for (const auto& [uid, when] : player.document().child("invited").entries()) {
        Player* other = call.findPlayer(std::atoi(uid.c_str()));
        if (!other) continue;
        list.push(Record::map({{"mid", other->uid()},
                               {"name", other->name()},
                               {"avatar", other->document()["favorite_avatar"].integer(10031)},
                               {"lv", other->level()},
                               {"vip", 1},
                               {"login", other->document()["last_login"].integer64(when.integer64())}}));
    }
    for (const auto& [mid, member] : player.state("invite").child("samples").entries())
        list.push(member);
    return list;
}

// Builds the whole member list again for each search, and gives an empty record when no member has
// that number; callers test it with `present()`.
Record findMember(Call& call, int mid) {
    for (const Record& member : members(call).values())
        if (member["mid"].integer() == mid) return member;
    return {};
}

// The limit itself counts: with the default of 7 days, a member can be removed from 604800 seconds
// after its last login.
bool removable(Call& call, const Record& member) {
    const std::int64_t days = call.data(inviteFile)["removableAfterDays"].integer64(7);
    return call.now() - member["login"].integer64() >= days * 24 * 3600;
}

Record mailKind(Call& call, int type) {
    for (const Record& kind : call.data(inviteFile)["mail"].values())
        if (kind["type"].integer() == type) return kind;
    return {};
}

bool mailedLately(Call& call, int mid) {
    // The default of -1 marks a member never mailed. Exactly 24 hours after a mail, the next one
    // is allowed.
    const std::int64_t last = call.player().state("invite").child("mailed")[std::to_string(mid)].integer64(-1);
    return last >= 0 && call.now() - last < mailInterval;
}

/// A reward's progress: count rewards by the members invited, level rewards by the members at that level or above.
struct RewardRow {
    Record row;
    int bucket = 0; ///< 0 ready, 1 in progress, 2 claimed.
};

// A reward with `cnt` goes by the number of members, any other by level. With 3 members, a reward
// for 5 shows now 3, max 5, and is in progress. With members at levels 12, 20 and 25, a reward for
// level 20 shows num 2 and is ready. A claimed reward stays claimed even if its condition no
// longer holds.
RewardRow rewardRow(Call& call, const Record& reward, const Record& list) {
    const bool byCount = reward["cnt"].present();
    const int count = static_cast<int>(list.size());
    int atLevel = 0;
    for (const Record& member : list.values())
        if (member["lv"].integer() >= reward["lv"].integer()) ++atLevel;
    const bool claimed = call.player().state("invite").child("claimed")[reward["key"].text()].isSet();
    const bool ready = byCount ? count >= reward["cnt"].integer() : atLevel > 0;
    Record row = Record::map({{"name", reward["name"]}, {"key", reward["key"]}, {"reward", reward["reward"]}});
    if (byCount) {
        row.set("cnt", reward["cnt"]);
        row.set("now", std::min(count, reward["cnt"].integer()));
        row.set("max", reward["cnt"]);
    } else {
        row.set("lv", reward["lv"]);
        row.set("num", atLevel);
    }
    // The client's flag and the bucket number differently: ready is flag 1 but bucket 0, in
    // progress is flag 0 but bucket 1, claimed is flag -1 but bucket 2.
    row.set("flag", claimed ? -1 : ready ? 1 : 0);
    return {row, claimed ? 2 : ready ? 0 : 1};
}

Answer checkInvite(Call& call) {
    Player& player = call.player();
    const Record file = call.data(inviteFile);
    // Sample members count here, so `okcnt` and the rewards can run ahead of the number that
    // limits new entries.
    const Record list = members(call);
    bool ready = false;
    for (const Record& reward : file["rewards"].values())
        ready = ready || rewardRow(call, reward, list).bucket == 0;
    return {{"inviteId", codeOf(player)},
            {"text", file["text"]},
            {"rewardFlag", ready ? 1 : 0},
            {"okcntMax", mostInvited},
            {"okcnt", static_cast<int>(list.size())},
            {"auto", player.state("invite")["auto"].integer()},
            {"text3", file["text3"]}};
}

Answer rewards(Call& call) {
    const Record list = members(call);
    Record buckets = Record::map();
    // All six lists are made first, so a bucket without rewards still reaches the client as an
    // empty list.
    for (const std::string_view name : {"okcnt", "oklv", "cnt", "lv", "endcnt", "endlv"})
        buckets.set(name, Record::list());
    for (const Record& reward : call.data(inviteFile)["rewards"].values()) {
        const RewardRow made = rewardRow(call, reward, list);
        const bool byCount = reward["cnt"].present();
        static constexpr std::string_view count[] = {"okcnt", "cnt", "endcnt"};
        static constexpr std::string_view level[] = {"oklv", "lv", "endlv"};
        // The bucket number is the index into the names, so their order must follow RewardRow: a
        // level reward in bucket 2 lands in "endlv".
        buckets.child((byCount ? count : level)[made.bucket]).push(made.row);
    }
    return {{"list", buckets}};
}

Answer claimReward(Call& call) {
    Player& player = call.player();
    const std::string type = call.text("type");
    const std::string key = call.text("key");
    const Record list = members(call);
    for (const Record& reward : call.data(inviteFile)["rewards"].values()) {
        if (reward["key"].text() != key) continue;
        // The type must agree with the reward's kind: "okcnt" for a count reward, anything else
        // for a level reward.
        if ((type == "okcnt") != reward["cnt"].present()) return Refusal::badRequest();
        // Worked out again from the members as they are now, and refuses both a reward not yet
        // reached and one already claimed.
        if (rewardRow(call, reward, list).bucket != 0)
            return Refusal{"まだ受け取れません", 1, Record::map({{"info", "flag"}})};
        std::int64_t exp = 0;
        for (const Record& goods : reward["reward"].values()) {
            const std::string kind = goods["type"].text();
            const std::int64_t qty = goods["qty"].integer64();
            // Adds up what gainExp reports as gained, which is what the reply gives, rather than
            // the quantity in the reward. A kind not named in this chain grants nothing.
            if (kind == "exp")
                exp += player.gainExp(qty).gainedExp;
            else if (kind == "stamina")
                player.grant(item::stamina, qty);
            else if (kind == "gem")
                player.grant(item::gem, qty);
            else if (kind == "money")
                player.grant(item::coin, qty);
            else if (kind == "item")
                player.grant(goods["no"].integer(), qty);
        }
        // The presence of this entry is what puts the reward in bucket 2 from the next request on.
        player.state("invite").child("claimed").set(key, call.now());
        // What the client files: the stacks as they now stand, the experience gained and the level it reached.
        return {{"result", "ok"}, {"getItemas", player.changedStacks()}, {"getExp", exp}, {"level", player.level()}};
    }
    return Refusal::badRequest();
}

Answer toggleAuto(Call& call) {
    Record state = call.player().state("invite");
    // A switch never set counts as off, so the first toggle turns it on.
    const int now = state["auto"].integer() == 1 ? 0 : 1;
    state.set("auto", now);
    return {{"auto", now}};
}

Answer listMembers(Call& call) {
    Record list = Record::list();
    for (Record member : members(call).values()) {
        member.set("remove", removable(call, member) ? 1 : 0);
        // -1 tells the client that the member was mailed within the interval, 1 that a mail may be
        // sent; mailRefusal applies the same test when one is requested.
        member.set("mail", mailedLately(call, member["mid"].integer()) ? -1 : 1);
        list.push(member);
    }
    Record kinds = Record::list();
    for (const Record& kind : call.data(inviteFile)["mail"].values())
        kinds.push(Record::map({{"type", kind["type"]}}));
    return {{"list", list}, {"mail", kinds}};
}

/// The member and the kind of mail that a mail request names, or the refusal.
std::optional<Refusal> mailRefusal(Call& call) {
    // The request's `eid` carries the member's `mid`. Checking and sending both pass through here,
    // so they refuse in the same cases.
    const int mid = call.integer("eid");
    if (!findMember(call, mid).present() || !mailKind(call, call.integer("type")).present())
        return Refusal::badRequest();
    if (mailedLately(call, mid)) return Refusal{"今日はもうメールを送りました", 1, Record::map({{"info", "mail"}})};
    return std::nullopt;
}

// Shows the mail's title and text without noting a time, so looking at it does not use up the
// day's mail.
Answer checkMail(Call& call) {
    if (std::optional<Refusal> refused = mailRefusal(call)) return *refused;
    const Record kind = mailKind(call, call.integer("type"));
    return {{"title", kind["title"]}, {"data", kind["data"]}};
}

Answer sendMail(Call& call) {
    if (std::optional<Refusal> refused = mailRefusal(call)) return *refused;
    // mailedLately reads this time by member alone, so a mail of one kind also holds back the
    // other kinds.
    call.player().state("invite").child("mailed").set(call.text("eid"), call.now());
    return {{"result", "ok"}};
}

Answer removeMember(Call& call) {
    Player& player = call.player();
    const int mid = call.integer("eid");
    const Record member = findMember(call, mid);
    if (!member.present()) return Refusal::badRequest();
    if (!removable(call, member)) return Refusal{"最近ログインしています", 1, Record::map({{"info", "login"}})};
    // The number may belong to an invited account or to a sample member, so it is erased in both
    // places. For an account this frees a place under the limit, but its own `invited_by` stays,
    // so it cannot enter a code again.
    player.document().child("invited").erase(std::to_string(mid));
    player.state("invite").child("samples").erase(std::to_string(mid));
    return {{"result", "ok"}};
}

// The file gives `loginAgo` in seconds before now, so the samples look equally recent whenever the
// account is made: 864000 becomes a login ten days ago, removable under the default of 7 days.
void giveSampleMembers(Player& player) {
    Record samples = player.state("invite").child("samples");
    for (const Record& member : player.call().data(inviteFile)["sampleMembers"].values())
        samples.set(member["mid"].text(),
                    Record::map({{"mid", member["mid"]},
                                 {"name", member["name"]},
                                 {"avatar", member["avatar"]},
                                 {"lv", member["lv"]},
                                 {"vip", member["vip"]},
                                 {"login", player.call().now() - member["loginAgo"].integer64()}}));
}

} // namespace

void installInvitations(Registry& registry) {
    // Operation and function names cross here: "check" is the inviter's page, checkInvite, while
    // "inviteCheck" is the code entry page, check.
    registry.script(script, "check", checkInvite);
    registry.script(script, "inviteReward", rewards);
    registry.script(script, "rewardGet", claimReward);
    registry.script(script, "auto", toggleAuto);
    registry.script(script, "inviteMember", listMembers);
    registry.script(script, "inviteMailCheck", checkMail);
    registry.script(script, "inviteMail", sendMail);
    registry.script(script, "inviteRemove", removeMember);
    registry.onEarlierVeteran(giveSampleMembers);
    registry.script(script, "inviteCheck", check);
    registry.script(script, "inviteList", listCandidates);
    registry.script(script, "inviteInput", input);
}

} // namespace torva::server::old
