/*
 * Clears a stage several times at once without a battle, provided the player has cleared it
 * before. The three requests differ only in the stages they search and the field that names the
 * position; quickClear does the rest, from the checks through one charge to the rewards.
 */
#include "localserver/quest/services.hpp"

namespace torva::server::quest {
namespace {

constexpr int mostAtOnce = 999;

Answer quickClear(Call& call, const std::vector<Record>& stages, std::string_view positionKey) {
    Player& player = call.player();
    const Record stage = stageAt(stages, call.integer(positionKey), call.integer("difficult"));
    const int count = call.integer("costNum");
    // Tested before enterStage, which would take a negative count as attempts handed back.
    if (count < 1 || count > mostAtOnce) return Refusal::badRequest();
    if (auto refusal = enterStage(player, stage, count)) return *refusal;
    if (!isCleared(player, stage)) return Refusal{"未クリアのステージはスキップできません"};

    const Team team = loadTeam(player, TeamType::Quest, call.integer("teamNo"));
    if (membersOf(team).empty()) return Refusal{"チームが編成されていません"};
    // Tickets and stamina go into a single charge: 3 clears at 10 stamina cost 3 tickets and 30
    // stamina.
    const Goods fuel{item::stamina, stage["stamina"].integer64() * count};
    if (auto refusal = player.charge({Goods{item::skipTicket, count}, fuel})) return *refusal;

    Record reply = grantVictory(player, stage, team, count);
    reply.set("new_items", player.changedStacks());
    return reply;
}

} // namespace

void installQuickClear(Registry& registry) {
    registry.handle(Code::QuickClear, [](Call& call) {
        return quickClear(call, stagesWhere(call, BattleKind::Main, "chapter_no", call.integer("chapterNo")),
                          "stageNo");
    });
    // Shares its code with the handler above and is told apart by the key.
    registry.handle(Code::QuickClear,
                    [](Call& call) { return quickClear(call, stagesOf(call, BattleKind::Daily), "dailyType"); },
                    {.key = "dailyType"});
    registry.handle(Code::EventQuickClear,
                    [](Call& call) { return quickClear(call, runningStages(call, BattleKind::Event), "stageNo"); });
}

} // namespace torva::server::quest
