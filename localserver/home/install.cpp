/*
 * Answers the home screen's requests and registers them together with the chat and login bonus
 * handlers. Home data and badges are built in two steps: a handler fills in the basic reply, then
 * hooks from the registry add to it, so other features can contribute without being named here.
 * The sandbox grants are table driven, one request code for each master table.
 */
#include "localserver/features.hpp"
#include "localserver/home/handlers.hpp"
#include "protocol/home.hpp"

namespace torva::server {
namespace {

using Code = protocol::home::Code;

// Hooks run in their order on one record, after the basic fields are set, so a later hook sees and
// may overwrite what came before.
Answer completed(Record reply, Call& call, const std::vector<Registry::ReplyHook>& hooks) {
    for (const auto& hook : hooks)
        hook(call.player(), reply);
    return reply;
}

Answer sendPlayerFigures(Call& call) {
    Player& player = call.player();
    Record items = Record::list();
    // The stacks are keyed by item number as text, hence the conversion before each lookup.
    for (const auto& [key, count] : player.document()["stacks"].entries())
        items.push(player.stack(Record(key).integer()));
    return {{"items", items},
            {"user_data", Record::map({{"name", player.name()}, {"lv", player.level()}})},
            {"now_exp", player.nowExp()},
            {"next_exp", player.nextExp()}};
}

Answer sendHomeData(Call& call) {
    Record home = call.data("home/home.json");
    for (Record entry : home["pop"].values())
        if (entry["news_path"].present()) entry.set("news_path", call.packsUrl() + entry["news_path"].text());
    return completed(home, call, call.hooks().homeData);
}

Answer checkBadges(Call& call) {
    // Presents are looked up here. The other badges start as false, so the client gets every key
    // even when no hook sets it.
    return completed(Record::map({{"present_check", !waitingPresents(call.player()).empty()},
                                  {"mission_check", false},
                                  {"raid_start", false},
                                  {"apply_check", false},
                                  {"town_check", false}}),
                     call, call.hooks().badgeCheck);
}

/// A sandbox build's button that grants everything of one master table.
struct SandboxGrant {
    int code;
    const char* table;
    int count;
};
constexpr SandboxGrant sandboxGrants[] = {{9001, "chara_master", 1},  {9002, "fairy_master", 1},
                                          {9004, "item_master", 100}, {9005, "gem_master", 10},
                                          {9006, "equip_master", 1},  {9008, "avatar_master", 1}};

Answer grantAll(Call& call, const SandboxGrant& grant) {
    Player& player = call.player();
    for (const Record& row : call.masterRows(grant.table)) {
        const int no = row["no"].integer();
        // Characters and avatars already owned are skipped, as is the commander's experience.
        // Other rows are granted again on each press, so item counts keep growing.
        if (no != item::commanderExp && storedChara(player, no).absent() && !ownsAvatar(player, no))
            player.grant(no, grant.count);
    }
    return {};
}

} // namespace

void installHome(Registry& registry) {
    registry.handle(Code::PlayerFigures, sendPlayerFigures);
    registry.handle(Code::HomeData, sendHomeData);
    registry.handle(Code::BadgeCheck, checkBadges);
    registry.handle(Code::LoginBonus, home::receiveLoginBonus);
    registry.handle(Code::ReadChat, home::readChat);
    registry.handle(Code::WriteChat, home::sendChatMessage);
    // Writing and deleting share one request code; `deleteID`, which the deleting handler reads,
    // tells them apart.
    registry.handle(Code::WriteChat, home::deleteChatMessage, {.key = "deleteID"});
    registry.observe(home::logAchievement);
    for (const SandboxGrant& grant : sandboxGrants)
        registry.handle(grant.code, [grant](Call& call) { return grantAll(call, grant); });
}

} // namespace torva::server
