// Members, their offices, and applicants.

#include "localserver/guild/services.hpp"

namespace torva::server::guild {
namespace {

// Counts the offices afresh at each call instead of keeping a tally. With a `submaster_max` of 2,
// one submaster leaves room for another and two do not.
bool mayAppoint(const Guild& guild) {
    const auto submasters = std::ranges::count_if(guild.members(), [&](const Record& member) {
        return guild.officeOf(member["uid"].integer()) == Office::Submaster;
    });
    return submasters < rules(guild.call())["submaster_max"].integer();
}

/// The fellow member whom the request names; null for the sender and for anyone else.
Player* fellow(Call& call, const Guild& guild, std::string_view key) {
    const int uid = call.integer(key);
    // `officeOf` is empty for a uid outside the guild, so outsiders drop out before the account is
    // looked up. Leaving out the sender keeps a master from deposing, expelling or succeeding
    // themselves. Callers must test for null.
    return uid != call.uid() && guild.officeOf(uid) ? call.findPlayer(uid) : nullptr;
}

Refusal noSuchMember() {
    return {"メンバーが見つかりません"};
}

// Sends along whether another submaster fits, by the same test that `appoint` applies later.
Answer listMembers(Call& call, const Guild& guild) {
    Record rows = Record::list();
    for (const Record& member : guild.members())
        rows.push(playerRow(call, member["uid"].integer(), member));
    return {{"members", rows}, {"submaster_appoint", mayAppoint(guild)}};
}

// Only a plain member can be appointed; a submaster is answered as if not found. The limit is
// tested before the office changes, so the new submaster is not yet counted.
Answer appoint(Call& call, const Guild& guild) {
    const Player* member = fellow(call, guild, "appointUid");
    if (!member || guild.officeOf(member->uid()) != Office::Member) return noSuchMember();
    if (!mayAppoint(guild)) return Refusal{"これ以上任命できません"};
    guild.setOffice(member->uid(), Office::Submaster);
    guild.log(fmt::format("{}が副管理者に任命されました。", member->name()));
    return {};
}

// The counterpart of `appoint`: the target must be a submaster now and becomes a plain member.
Answer depose(Call& call, const Guild& guild) {
    const Player* member = fellow(call, guild, "dismissUid");
    if (!member || guild.officeOf(member->uid()) != Office::Submaster) return noSuchMember();
    guild.setOffice(member->uid(), Office::Member);
    guild.log(fmt::format("{}が副管理者を解任されました。", member->name()));
    return {};
}

// The new master may be a submaster or a plain member. The old one steps down first, so the guild
// never has two masters, and ends as a plain member rather than a submaster.
Answer transfer(Call& call, const Guild& guild) {
    const Player* member = fellow(call, guild, "changeUid");
    if (!member) return noSuchMember();
    guild.setOffice(call.uid(), Office::Member);
    guild.setOffice(member->uid(), Office::Master);
    guild.log(fmt::format("{}が管理者になりました。", member->name()));
    return {{"result", true}};
}

// Works on plain members and submasters alike. The player is not const here, unlike in the changes
// of office, because `release` alters the player as well.
Answer expel(Call& call, const Guild& guild) {
    Player* member = fellow(call, guild, "exileUid");
    if (!member) return noSuchMember();
    guild.log(fmt::format("{}が追放されました。", member->name()));
    guild.release(*member);
    return {};
}

Answer leave(Call& call, const Guild& guild) {
    // The request has to repeat the sender's own uid. The same key names another member in
    // `depose`, so a uid that is not the sender's is turned away here.
    if (call.integer("dismissUid") != call.uid()) return Refusal::badRequest();
    Player& player = call.player();
    guild.log(fmt::format("{}が脱退しました。", player.name()));
    guild.release(player);
    // Recorded for a player who leaves of their own accord; `expel` writes no such time itself.
    player.state("guild").set("left_at", call.now());
    return {{"result", true}, {"new_items", player.changedStacks()}};
}

Answer listApplicants(Call& call, const Guild& guild) {
    // An empty list is answered with a refusal, so a reply with `applys` holds at least one row.
    if (guild.applications().empty()) return Refusal{"申請はありません"};
    Record rows = Record::list();
    // Applications are keyed by uid, and the key is turned back into a number to find the player.
    // The time of applying is not sent.
    for (const auto& [uid, since] : guild.applications().entries())
        rows.push(playerRow(call, Record(uid).integer()));
    return {{"applys", rows},
            {"ok_text", call.words("加入を許可しますか？")},
            {"cancel_text", call.words("申請を拒否しますか？")}};
}

// The uid must belong to an existing account that has an application standing in this very guild,
// so a master cannot draw in a player who never asked. Room is tested again, since the guild may
// have filled up after the application.
Answer accept(Call& call, const Guild& guild) {
    Player* applicant = call.findPlayer(call.integer("applyUid"));
    if (!applicant || guild.applications()[applicant->uid()].absent()) return Refusal{"申請が見つかりません"};
    if (guild.isFull()) return Refusal{"参加人数が最大です"};
    guild.admit(*applicant);
    return {};
}

// Answers the same whether or not such an application stood, and writes nothing to the guild's
// log.
Answer reject(Call& call, const Guild& guild) {
    guild.applications().erase(call.integer("applyUid"));
    return {};
}

// Leaves the seat untouched for a player without a guild. Submasters do not moderate; only the
// master does.
void seatInChat(Player& player, Record& seat) {
    const auto guild = Guild::of(player);
    if (!guild) return;
    seat.set("gid", guild->gid());
    seat.set("guild_level", guild->card()["level"]);
    seat.set("moderator", guild->officeOf(player.uid()) == Office::Master);
}

void checkBadges(Player& player, Record& reply) {
    const auto guild = Guild::of(player);
    if (!guild) return;
    reply.set("raid_start", raidRuns(*guild));
    // Lights up for the master alone, as `accept` and `reject` need the master's clearance,
    // although every member may list the applicants.
    reply.set("apply_check", guild->officeOf(player.uid()) == Office::Master && !guild->applications().empty());
}

// Hears of every event and passes on only spent stamina. A member who spends 20 stamina adds 20 to
// their contribution; without a guild nothing is counted.
void countFuel(Player& player, const Event& event) {
    if (event.kind != EventKind::GoodsSpent || event.subject != item::stamina) return;
    if (const auto guild = Guild::of(player)) guild->contribute(player.uid(), event.count);
}

// Applications are erased in all guilds, because a player can have several open. Otherwise a
// master would still be shown an account that is gone.
void forget(Player& player) {
    for (const Guild& guild : Guild::ranked(player.call()))
        guild.applications().erase(player.uid());
    if (const auto guild = Guild::of(player)) guild->release(player);
}

} // namespace

// Besides the requests, this hooks guilds into chat, badges, events and the deletion of accounts.
// Those four callbacks get a player instead of a guild, so each looks the guild up and copes with
// there being none.
void installMembership(Registry& registry) {
    registry.handle(Code::Members, restricted(Clearance::Member, listMembers));
    registry.handle(Code::Leave, restricted(Clearance::Member, leave));
    registry.handle(Code::Applicants, restricted(Clearance::Member, listApplicants));
    registry.handle(Code::Appoint, restricted(Clearance::Master, appoint));
    registry.handle(Code::Depose, restricted(Clearance::Master, depose));
    registry.handle(Code::Transfer, restricted(Clearance::Master, transfer));
    registry.handle(Code::Expel, restricted(Clearance::Master, expel));
    registry.handle(Code::Accept, restricted(Clearance::Master, accept));
    registry.handle(Code::Reject, restricted(Clearance::Master, reject));
    registry.onChatSeat(seatInChat);
    registry.onBadgeCheck(checkBadges);
    registry.observe(countFuel);
    registry.onDeleteAccount(forget);
}

} // namespace torva::server::guild
