// Loading, founding, editing, finding and joining.

#include "localserver/frame/written_name.hpp"
#include "localserver/frame/written_text.hpp"
#include "localserver/guild/services.hpp"

namespace torva::server::guild {
namespace {

// Caps the recommended guilds only; the list of guilds applied to is sent whole.
constexpr std::size_t longestList = 10;

constexpr WrittenField guildName{.longest = 12,
                                 .isName = true,
                                 .blank = "ユニオン名を入力してください",
                                 .tooLong = "ユニオン名は12文字以内で入力してください"};
/// A comment and a notice stand in boxes of some eighteen lines.
constexpr WrittenField guildComment{
    .longest = 500, .mostLines = 20, .required = false, .tooLong = "紹介コメントは500文字、20行以内で入力してください"};
constexpr WrittenField guildNotice{
    .longest = 285, .mostLines = 20, .required = false, .tooLong = "お知らせは285文字、20行以内で入力してください"};

Refusal noSuchGuild() {
    return {"ユニオンが見つかりません"};
}

/// A guild's name is its own: none that passes for another's is taken.
Refused checkName(const Guild& guild, std::string& name) {
    // The name passes by reference into the check, and the caller stores that same string
    // afterwards. The key is made only from a name that has passed.
    if (auto refusal = checkWrittenText(name, guildName)) return refusal;
    const NameKey key = nameKey(name);
    // Goes through every ranked guild but skips the guild itself, so a master who sends the
    // present name again is not refused. Names are compared by key, not letter by letter.
    for (const Guild& other : Guild::ranked(guild.call()))
        if (other.gid() != guild.gid() && nameKey(other["name"].text()).passesFor(key))
            return Refusal{"その名前はすでに使われています"};
    return std::nullopt;
}

/// Takes over those settings that the request carries.
Refused applySettings(Call& call, const Guild& guild) {
    Record document = guild.document();
    if (call.has("name")) {
        std::string name = call.text("name");
        if (auto refusal = checkName(guild, name)) return refusal;
        document.set("name", name);
    }
    if (call.has("comment")) {
        std::string comment = call.text("comment");
        if (auto refusal = checkWrittenText(comment, guildComment)) return refusal;
        document.set("comment", comment);
    }
    // Both settings count from 1 up to a limit taken from the rules. With four play styles, 4 is
    // accepted while 0 and 5 are refused. A setting that the request leaves out falls back to the
    // stored one, or to 1 in a guild that has none yet.
    for (const auto& [key, highest] :
         {std::pair{"icon", rules(call)["icons"].integer()}, {"style", rules(call)["play_style_list"].size()}}) {
        const int chosen = call.integer(key, document[key].integer(1));
        if (chosen < 1 || chosen > highest) return Refusal::badRequest();
        document.set(key, chosen);
    }
    // Any number above 0 is stored as 1 and the rest as 0. `join` reads 0 as leave to enter
    // without asking.
    document.set("join_check", call.integer("apply", document["join_check"].integer(1)) > 0 ? 1 : 0);
    return std::nullopt;
}

// Looks for the player's uid among the applications of every ranked guild, since a player may have
// applied to several at once. The rows keep the order of the ranking.
Record appliedGuilds(Call& call) {
    Record rows = Record::list();
    for (const Guild& guild : Guild::ranked(call)) {
        if (guild.applications()[call.uid()].absent()) continue;
        Record row = guild.card();
        row.set("process", 1);
        rows.push(row);
    }
    return rows;
}

// Full guilds are left out first, so none of the places goes to a guild that cannot be joined.
Record recommendedGuilds(Call& call) {
    std::vector<Record> cards;
    for (const Guild& guild : Guild::ranked(call))
        if (!guild.isFull()) cards.push_back(guild.card());
    // Shuffling has to come before the cut: otherwise the same ten guilds at the top of the
    // ranking would be offered each time. From 25 open guilds ten random ones remain; from 4 all 4
    // do, as the smaller number is taken and the list never grows.
    call.random().shuffle(cards);
    cards.resize(std::min(cards.size(), longestList));
    return Record::list(std::move(cards));
}

// Builds the part of the load reply that only members get. `guild_data` starts from the standing
// record and takes on the fields that the lobby adds.
void addMembership(Player& player, const Guild& guild, Record& reply) {
    Record record = standingRecord(guild);
    record.set("notice", guild["notice"]);
    record.set("total_stamina", guild["total_stamina"].integer64());
    reply.set("guild_data", record);
    reply.set("guild_user", guild.member(player.uid()).clone());
    reply.set("guild_sys_message", guild["log"].clone());
    reply.set("apply_batch", !guild.applications().empty());
    reply.set("gvg_open", rivalOf(guild).has_value());
    reply.set("gvg_close_text", player.call().words("対戦できるユニオンがありません"));
    reply.set("gvg_raid_coin", item::gvgCoin);
    // Must stay behind the lines that set `guild_data` and `guild_user`, because it writes further
    // fields into both.
    addRaid(player, guild, reply);
}

// A player without a guild gets just the four fields set here, among them the guilds still to
// answer an application. A member's reply is completed by `addMembership`.
Answer load(Call& call) {
    catchUp(call);
    Record reply = Record::map({{"play_style_list", rules(call)["play_style_list"].clone()},
                                {"user_post", Record::map({{"MASTER", static_cast<int>(Office::Master)},
                                                           {"SUBMASTER", static_cast<int>(Office::Submaster)}})},
                                {"guild_list", appliedGuilds(call)},
                                {"is_leave", leftRecently(call.player())}});
    if (const auto guild = Guild::of(call.player())) addMembership(call.player(), *guild, reply);
    return reply;
}

// The checks run before `Guild::found`, so a member, a player who left recently or a request
// without a name founds nothing. The settings follow the founding because `checkName` needs the
// new guild's gid to leave it out of the comparison.
Answer found(Call& call) {
    catchUp(call);
    if (Guild::of(call.player())) return {{"guild_join", true}};
    if (leftRecently(call.player())) return Refusal{"脱退後24時間は設立できません"};
    if (!call.has("name")) return Refusal::badRequest();
    const Guild guild = Guild::found(call.player());
    if (auto refusal = applySettings(call, guild)) return *refusal;
    return {{"gid", guild.gid()}};
}

Answer edit(Call& call, const Guild& guild) {
    if (auto refusal = applySettings(call, guild)) return *refusal;
    return {};
}

// The notice has its own request and its own limits, apart from `applySettings`. It may be empty,
// as the field is not required.
Answer setNotice(Call& call, const Guild& guild) {
    std::string notice = call.text("notice");
    if (auto refusal = checkWrittenText(notice, guildNotice)) return *refusal;
    guild.document().set("notice", notice);
    return {};
}

// The `apply` flag chooses between the guilds that the player has applied to and a fresh random
// choice. A member gets neither, only the sign of having a guild.
Answer list(Call& call) {
    catchUp(call);
    if (Guild::of(call.player())) return {{"guild_join", true}};
    return {{"guild_list", call.flag("apply") ? appliedGuilds(call) : recommendedGuilds(call)},
            {"list_text", call.words("メンバーを募集中のおすすめユニオンです")},
            {"member_max", rules(call)["member_max"]}};
}

Answer search(Call& call) {
    catchUp(call);
    const auto guild = Guild::find(call, call.integer("gid"));
    if (!guild) return noSuchGuild();
    return {{"guild_data", guild->card()}};
}

// Ends in one of three ways: an application withdrawn, a player admitted at once, or an
// application stored for the master to answer.
Answer join(Call& call) {
    catchUp(call);
    Player& player = call.player();
    if (Guild::of(player)) return {{"guild_join", true}};
    const auto guild = Guild::find(call, call.integer("gid"));
    if (!guild) return noSuchGuild();
    // Withdrawing comes before the waiting period and the member limit, so neither of them keeps a
    // player from taking an application back.
    if (call.flag("cancel")) {
        guild->applications().erase(player.uid());
        return {{"apply", true}};
    }
    if (leftRecently(player)) return Refusal{"脱退後24時間は加入、申請ができません"};
    if (guild->isFull()) return {{"member_max", true}};
    if ((*guild)["join_check"].is(0)) {
        guild->admit(player);
        return {};
    }
    // The time is kept with the uid because sample guilds measure their answer from it. Applying
    // again overwrites it, and the wait starts anew.
    guild->applications().set(player.uid(), call.now());
    return {{"apply", true}};
}

} // namespace

// Handlers that take a guild are wrapped in `restricted`, which names the clearance they need. The
// others take the call alone and look the guild up themselves, since their sender may have none.
void installLobby(Registry& registry) {
    registry.handle(Code::Load, load);
    registry.handle(Code::Found, found);
    registry.handle(Code::List, list);
    registry.handle(Code::Search, search);
    registry.handle(Code::Join, join);
    registry.handle(Code::Edit, restricted(Clearance::Master, edit));
    registry.handle(Code::Notice, restricted(Clearance::Master, setNotice));
}

} // namespace torva::server::guild
