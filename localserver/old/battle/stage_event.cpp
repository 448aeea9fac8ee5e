#include "localserver/handler.hpp"
#include "localserver/old/battle/stage_progress.hpp"
#include "localserver/old/common/earlier_routes.hpp"
#include "localserver/old/common/install.hpp"
#include "localserver/player/goods.hpp"
#include "protocol/old/battle.hpp"

#include <fmt/format.h>

#include <algorithm>

/// The event of the earlier stage hub: its record with the account's progress (4900), retiring the stage under way
/// (4902), moving to another stage already reached (4903) and the event shop (4071). The event is
/// "old/stage/event.json"; the account's progress and purchases are its feature state "stage_event", given from the
/// data's "new" progress, or "veteran" for the ready-made veteran.
namespace torva::server::old {
namespace {

using Code = protocol::old::battle::Code;

constexpr std::string_view dataFile = "old/stage/event.json";

Record eventData(Call& call) {
    return call.data(dataFile);
}

Record eventState(Player& player, std::string_view kit = "new") {
    Record state = player.state("stage_event");
    if (state["progress"].absent()) state.set("progress", eventData(player.call())["progress"][kit].clone());
    return state;
}

Record progressOf(Player& player) {
    return eventState(player)["progress"];
}

/// Whether the account has received the first-clear reward of boss mission `mission` of stage `chapter`: at a win of
/// it, or by having gone past it, on a stage below the furthest reached or a mission below the current one.
bool firstRewardGot(Player& player, int chapter, int mission) {
    const Record progress = progressOf(player);
    if (eventState(player)["first_got"][fmt::format("{}-{}", chapter, mission)].isSet()) return true;
    if (chapter < progress["max_chapter"].integer(1)) return true;
    return chapter == progress["chapter_no"].integer(1) && mission < progress["stage_no"].integer(1);
}

/// The current stage's boss missions as its page shows them, each with whether its first-clear reward was received.
Record missionsOf(Player& player) {
    const int chapter = progressOf(player)["chapter_no"].integer(1);
    Record missions = eventData(player.call())["missions"][std::to_string(chapter)].clone();
    int n = 0;
    for (Record mission : missions.values())
        mission.set("first_reward_get", firstRewardGot(player, chapter, ++n));
    return missions;
}

/// The shop's goods with what the account has left of each, open once its stage has been reached.
Record shopOf(Player& player) {
    const Record bought = eventState(player)["bought"];
    const int reached = progressOf(player)["max_chapter"].integer(1);
    Record shop = Record::map();
    for (const auto& [eventNo, list] : eventData(player.call())["shop"].entries()) {
        Record goods = Record::list();
        for (Record entry : list.clone().values()) {
            entry.set("times", std::max(0, entry["times"].integer() - bought[entry["no"].text()].integer(0)));
            entry.set("open", reached >= entry["open_stage"].integer(0));
            entry.erase("open_stage");
            goods.push(entry);
        }
        shop.set(eventNo, goods);
    }
    return shop;
}

Answer eventInfo(Call& call) {
    const Record data = eventData(call);
    Player& player = call.player();
    const Record progress = progressOf(player);
    Record reply = Record::map({{"eventflag", true}});
    for (const char* field : {"table_data", "max_chapter", "duration", "stage_select", "stage_select_text",
                              "type_bonus_rate", "start_team_id", "use_team_num", "shop_event_no",
                              "shop_event_point_no", "event_multi", "logo1_pos", "logo2_pos"})
        if (data[field].present()) reply.set(field, data[field].clone());
    reply.set("event_info", progress.clone());
    reply.set("mission_data", missionsOf(player));
    reply.set("event_shop", shopOf(player));
    return reply;
}

/// Also what the battle sends when the player leaves an event boss early, so a stage without a challenge under way
/// retires as well: back to its first mission.
Answer retire(Call& call) {
    Record progress = progressOf(call.player());
    progress.set("stage_no", 1);
    progress.set("challenge", 0);
    return {{"event_info", progress.clone()}};
}

Answer moveStage(Call& call) {
    Record progress = progressOf(call.player());
    const int stage = call.integer("chapter_no");
    if (stage < 1 || stage > progress["max_chapter"].integer(1)) return Refusal{"まだ挑戦できません"};
    progress.set("chapter_no", stage);
    progress.set("stage_no", 1);
    progress.set("challenge", 0);
    return {{"event_info", progress.clone()}};
}

Answer buy(Call& call) {
    Player& player = call.player();
    const Record data = eventData(call);
    const int count = call.integer("num");
    if (count < 1 || !data["table_data"]["no"].is(call.integer("event_no"))) return Refusal::badRequest();
    Record goods;
    for (const Record& entry : shopOf(player)[call.text("event_no")].values())
        if (entry["no"].is(call.integer("no"))) goods = entry;
    if (goods.absent()) return Refusal::badRequest();
    if (!goods["open"].isSet()) return Refusal{"まだ開放されていません"};
    if (goods["times"].integer() < count) return Refusal{"これ以上購入出来ません"};
    if (auto refusal = player.charge(goodsFrom(Record::list({goods["price"]}), count))) return *refusal;
    Record bought = eventState(player).child("bought");
    bought.set(goods["no"].text(), bought[goods["no"].text()].integer(0) + count);
    (void)player.grant(goodsFrom(Record::list({goods["item"]}), count));
    return {{"new_items", player.changedStacks()}, {"new_times", goods["times"].integer() - count}};
}

} // namespace

Record winEventMission(Player& player) {
    const Record progress = progressOf(player);
    const int chapter = progress["chapter_no"].integer(1);
    const int mission = progress["stage_no"].integer(1);
    const Record shown = missionsOf(player)[mission];
    Record rewards = Record::map(
        {{"stage_rewards", shown["stage_rewards"].isList() ? shown["stage_rewards"].clone() : Record::list()}});
    if (shown["first_rewards"].isList() && !shown["first_reward_get"].isSet()) {
        rewards.set("first_rewards", shown["first_rewards"].clone());
        eventState(player).child("first_got").set(fmt::format("{}-{}", chapter, mission), true);
    }
    return rewards;
}

EventBoss eventBoss(Player& player) {
    const Record progress = progressOf(player);
    const int mission = progress["stage_no"].integer(1);
    return {.monster = missionsOf(player)[mission]["boss"][1].integer(0),
            .stage = progress["chapter_no"].integer(1),
            .mission = mission};
}

void passEventMission(Player& player) {
    Record progress = progressOf(player);
    const int chapter = progress["chapter_no"].integer(1);
    const int mission = progress["stage_no"].integer(1);
    if (mission < static_cast<int>(missionsOf(player).size())) {
        progress.set("stage_no", mission + 1);
        return;
    }
    // The stage's last boss clears it, which ends its challenge and opens the next stage, where the account goes on;
    // the event's last stage starts again from its first boss.
    const int last = eventData(player.call())["max_chapter"].integer(1);
    const int next = std::min(chapter + 1, last);
    progress.set("chapter_no", next);
    progress.set("max_chapter", std::max(progress["max_chapter"].integer(1), next));
    progress.set("stage_no", 1);
    progress.set("challenge", 0);
}

void beginEventChallenge(Player& player) {
    Record progress = progressOf(player);
    if (progress["challenge"].integer() <= 0) progress.set("challenge", 1);
}

bool stageEventReady(Call& call) {
    return progressOf(call.player())["challenge"].integer() <= 0;
}

void installStageEvent(Registry& registry) {
    handleEarlier(registry, {
                                {Code::EventInfo, eventInfo},
                                {Code::EventRetire, retire},
                                {Code::EventMoveStage, moveStage},
                                {Code::EventShopBuy, buy},
                            });
    registry.onEarlierVeteran([](Player& player) { (void)eventState(player, "veteran"); });
}

} // namespace torva::server::old
