/*
 * Assembles the full player record for the client. userRecord starts from the "user_record"
 * defaults in world/accounts.json, lays stored and computed fields over them, then adds the bag,
 * the teams and the unit collections. The feature hooks run last, so they find a filled reply and
 * can add to it or replace fields.
 */
#include "localserver/account/user_record.hpp"

#include "localserver/frame/content.hpp"
#include "localserver/handler.hpp"

namespace torva::server {
namespace {

/// Sent as they are stored.
constexpr std::string_view plainFields[] = {
    "name",         "level",           "exp",       "tutorialState",  "ban",           "developer",
    "os",           "login",           "equip_max", "icon",           "icon_type",     "icon_gender",
    "chara_gender", "equip_max_limit", "fairy_max", "favorite_chara", "favorite_fairy"};

const char* pocketOf(GoodsKind kind) {
    return kind == GoodsKind::Dish ? "dinner" : kind == GoodsKind::Gem ? "gem" : "items";
}

Record bagOf(Player& player) {
    Record bag;
    // Every pocket is created up front, so an empty one still goes out as an empty list and the
    // pushes below have a list to land in.
    for (const char* pocket : {"items", "gem", "dinner", "equips"})
        bag.set(pocket, Record::list());
    // Stacks are keyed by goods number, and the kind of the goods picks the pocket: gems go to
    // "gem", dishes to "dinner", everything else to "items".
    for (const auto& [key, count] : player.document()["stacks"].entries()) {
        const int no = Record(key).integer();
        bag[pocketOf(kindOf(player.call(), no))].push(player.stack(no));
    }
    // Equipment is kept piece by piece apart from the stacks, so it is added separately.
    for (const Record& equip : storedEquips(player))
        bag["equips"].push(equipRecord(player.call(), equip));
    return bag;
}

void addUnits(Record& reply, Player& player) {
    for (const char* collection : {"charas", "chara_players", "fairys", "avatars"})
        reply.set(collection, Record::list());
    for (const Record& chara : storedCharas(player)) {
        const int no = chara["no"].integer();
        // Protagonists are stored among the other characters, but the reply lists them in a
        // collection of their own.
        reply[isProtagonist(no) ? "chara_players" : "charas"].push(charaRecord(player, no));
    }
    for (const Record& fairy : storedFairies(player))
        reply["fairys"].push(fairyRecord(player.call(), fairy));
    for (const Record& no : player.document()["avatars"].values())
        reply["avatars"].push(avatarRecord(player.call(), no.integer()));
}

} // namespace

Record userRecord(Player& player) {
    const Call& call = player.call();
    Record reply = call.data("world/accounts.json")["user_record"];
    for (const std::string_view field : plainFields)
        reply.set(field, player.document()[field]);
    reply.set("uid", player.uid());
    reply.set("onesignalID", player.document()["onesignalID"].text());
    reply.set("now_exp", player.nowExp());
    reply.set("next_exp", player.nextExp());
    reply.set("stamina_max", player.staminaMax());
    // The row count of the level table serves as the highest level: 80 rows give 80.
    reply.set("lowchara_lv_max", call.content().table("lowchara_player_lv_master").size());
    reply.set("highchara_lv_max", call.content().table("highchara_player_lv_master").size());
    reply.set("bag", bagOf(player));
    // Cloned so that a hook changing the reply can't alter the stored teams.
    reply.set("team_all", player.document()["teams"].clone());
    addUnits(reply, player);
    for (const auto& hook : call.hooks().userRecord)
        hook(player, reply);
    return reply;
}

} // namespace torva::server
