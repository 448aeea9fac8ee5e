/*
 * Keeps guilds as stored documents and carries out what changes them: founding, joining, leaving,
 * contributing, spending and logging. A membership stands in two places, the guild's `members` and
 * the player's own `gid`, and admit and release change both together. Requests enter through
 * restricted, which first runs catchUp, then finds the sender's guild and checks the office before
 * the handler sees it. Guild objects are light handles on a shared document, which is why even
 * const methods change the stored guild.
 */
#include "localserver/guild/guild.hpp"

#include "localserver/frame/content.hpp"
#include "localserver/guild/services.hpp"
#include "localserver/player/chat_rooms.hpp"

namespace torva::server::guild {
namespace {

constexpr const char* guildKind = "guild";
constexpr std::size_t longestLog = 50;

Record ownState(Player& player) {
    return player.state("guild");
}

// Plain members have office 0 but rank last, so they count as 3, after the master's 1 and the
// sub-masters' 2.
int precedence(const Record& member) {
    return member["user_post"].is(0) ? 3 : member["user_post"].integer();
}

bool isCleared(Office office, Clearance clearance) {
    switch (clearance) {
    case Clearance::Member: return true;
    case Clearance::Officer: return office != Office::Member;
    case Clearance::Master: return office == Office::Master;
    }
    // Reached for a value outside the enum, which is granted nothing.
    return false;
}

} // namespace

Record rules(const Call& call) {
    return call.data("guild/rules.json");
}

Guild Guild::found(Player& master) {
    Record document = master.call().store().create(guildKind);
    document.set("rate", rules(master.call())["gvg"]["first_rate"]);
    Guild guild(master.call(), document);
    // Logged before admit, so that the founding stands above the master's joining.
    guild.log("ユニオンが設立されました。");
    guild.admit(master, Office::Master);
    return guild;
}

std::optional<Guild> Guild::find(Call& call, int gid) {
    const Record document = call.store().find(guildKind, gid);
    return document.present() ? std::optional(Guild(call, document)) : std::nullopt;
}

std::optional<Guild> Guild::of(Player& player) {
    const auto gid = player.document()["features"]["guild"]["gid"].asInteger();
    // A player without a `gid` and one whose guild is no longer stored both give nothing.
    return gid ? find(player.call(), *gid) : std::nullopt;
}

std::vector<Guild> Guild::ranked(Call& call) {
    std::vector<Guild> guilds;
    for (const Record& document : call.store().all(guildKind))
        guilds.emplace_back(call, document);
    // Guilds with equal points keep the order of the store.
    std::ranges::stable_sort(guilds, std::greater{}, [](const Guild& guild) { return guild["rate"].integer(); });
    return guilds;
}

std::vector<Record> Guild::members() const {
    std::vector<Record> members = document_["members"].values();
    // The sort is stable, so members of equal rank keep their stored order. release relies on this
    // to pick a successor.
    std::ranges::stable_sort(members, {}, precedence);
    return members;
}

std::optional<Office> Guild::officeOf(int uid) const {
    const Record membership = member(uid);
    return membership.present() ? std::optional(Office{membership["user_post"].integer()}) : std::nullopt;
}

bool Guild::isFull() const {
    return document_["members"].size() >= rules(call())["member_max"].integer();
}

void Guild::setOffice(int uid, Office office) const {
    // The player must be a member already, which is why admit stores the membership first.
    member(uid).set("user_post", static_cast<int>(office));
}

// Tests neither isFull nor leftRecently itself. The applications are withdrawn from every guild,
// this one included.
void Guild::admit(Player& player, Office office) const {
    for (const Guild& other : ranked(call()))
        other.applications().erase(player.uid());
    document().child("members").set(player.uid(), Record::map({{"uid", player.uid()}, {"total_stamina", 0}}));
    setOffice(player.uid(), office);
    ownState(player).set("gid", gid());
    log(fmt::format("{}が加入しました。", player.name()));
    player.announce({EventKind::GuildJoined, gid()});
}

void Guild::release(Player& player) const {
    // Read before the erasure, after which the office is gone.
    const bool led = officeOf(player.uid()) == Office::Master;
    document_["members"].erase(player.uid());
    ownState(player).erase("gid");
    if (document_["members"].empty()) return call().store().remove(guildKind, gid());
    // The leaver is already out of the list, so its front is the first sub-master, or the
    // longest-standing member if there is none.
    if (led) setOffice(members().front()["uid"].integer(), Office::Master);
}

// The points count three times: as lasting experience, as the guild's balance and as the member's
// own total. spendPoints lowers the balance alone, so spending costs no level.
void Guild::contribute(int uid, std::int64_t points) const {
    const auto add = [points](Record record, const char* field) {
        record.set(field, record[field].integer64() + points);
    };
    add(document_, "exp");
    add(document_, "total_stamina");
    add(member(uid), "total_stamina");
}

Refused Guild::spendPoints(std::int64_t points) const {
    const std::int64_t held = document_["total_stamina"].integer64();
    if (held < points) return Refusal{"貢献値が不足しています"};
    document().set("total_stamina", held - points);
    return std::nullopt;
}

void Guild::log(std::string_view text) const {
    std::vector<Record> entries = document_["log"].values();
    // At 50 entries the oldest makes way, so the log stays at 50.
    if (entries.size() >= longestLog) entries.erase(entries.begin());
    entries.push_back(Record::map({{"message_time", formatTime(call().now(), "%m/%d %H:%M")}, {"text", text}}));
    document().set("log", Record::list(std::move(entries)));
    postChatNotice(call(), guildChatRoom(gid()), text);
}

void Guild::sendToMembers(const Present& present) const {
    // Members for whom no player is found are passed over.
    for (const Record& membership : members())
        if (Player* player = call().findPlayer(membership["uid"].integer())) sendPresent(*player, present);
}

Record Guild::card() const {
    // Each level takes one step of experience more than the one before.
    const std::int64_t step = rules(call())["exp_step"].integer64();
    std::int64_t exp = document_["exp"].integer64();
    int level = 1;
    // With a step of 100 and 350 experience, level 1 takes 100 and level 2 takes 200. That leaves
    // 50 at level 3, which needs 300, so `next_exp` is 250. The step must be above zero for the
    // loop to end.
    while (exp >= step * level)
        exp -= step * level++;

    Record card = Record::map({{"gid", gid()},
                               {"level", level},
                               {"now_exp", exp},
                               {"need_exp", step * level},
                               {"next_exp", step * level - exp},
                               {"member_count", document_["members"].size()}});
    for (const char* field : {"name", "icon", "style", "join_check", "comment"})
        card.set(field, document_[field]);
    return card;
}

// The samples are seeded first, so that the match day and the loop below already count them in.
void catchUp(Call& call) {
    seedSamples(call);
    tendGvg(call);
    for (const Guild& guild : Guild::ranked(call)) {
        if (guild.isSample()) answerApplications(guild);
        tendRaid(guild);
    }
}

Handler restricted(Clearance clearance, GuildHandler handler) {
    return [clearance, handler = std::move(handler)](Call& call) -> Answer {
        catchUp(call);
        const auto guild = Guild::of(call.player());
        // A request that names no `gid` is taken to mean the sender's own guild.
        if (!guild || call.integer("gid", guild->gid()) != guild->gid()) return notInGuild();
        // The office is read without a test, because a player's `gid` and the membership are
        // written together.
        if (!isCleared(*guild->officeOf(call.uid()), clearance)) return Refusal{"権限がありません"};
        return handler(call, *guild);
    };
}

bool leftRecently(Player& player) {
    const Record leftAt = ownState(player)["left_at"];
    // Someone who has no `left_at` counts as free to join; otherwise the wait is one full day from
    // the stored moment.
    return leftAt.present() && player.call().now() < leftAt.integer64() + secondsPerDay;
}

Record playerRow(Call& call, int uid, const Record& membership) {
    // The clone keeps the card out of the stored membership. If the player is not found, the row
    // goes without `user_data`.
    Record row = membership.clone();
    row.set("uid", uid);
    if (Player* player = call.findPlayer(uid)) row.set("user_data", playerCard(*player));
    return row;
}

Refusal notInGuild() {
    return {"ユニオンに所属していません"};
}

} // namespace torva::server::guild
