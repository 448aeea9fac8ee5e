/*
 * Finds the event whose days include today and answers for it: the home button, the entrance and
 * the stage list. runningEvent works the event out from the clock at each call, and the other
 * functions start from its row. The event_type of that row picks how listEventStages fills
 * stage_data and reward_data: plain stages, the tower, or raid stages.
 */
#include "localserver/quest/services.hpp"

#include <fmt/format.h>

namespace torva::server::quest {
namespace {

enum class EventType { StageList = 1, Tower = 2, Raid = 3 };

Refusal noEvent() {
    return {"開催されていません"};
}

/// The event's `last_day`, held within this month.
std::string endText(const Call& call, const Record& event) {
    const LocalTime today = toLocalTime(call.now());
    // In December the month wraps to 1 and the year goes up by 12 / 12 = 1; in other months the
    // division gives 0. One step before that moment lies this month's last day, so a last_day of
    // 31 reads as 30 in April.
    const Timestamp nextMonth = toTimestamp({.year = today.year + today.month / 12, .month = today.month % 12 + 1});
    return fmt::format(fmt::runtime(call.words("{}/{}まで")), today.month,
                       std::min(event["last_day"].integer(), toLocalTime(nextMonth - 1).day));
}

void addHomeButton(Player& player, Record& reply) {
    const Record event = runningEvent(player.call());
    if (event.absent()) return;
    reply.set("event_data", Record::map({{"event_type", event["event_type"]},
                                         {"home_img", event["home_img"]},
                                         {"time_text", endText(player.call(), event)},
                                         {"time_pos", Record::list({0, 20, 8})}}));
}

Answer showEntrance(Call& call) {
    const Record event = runningEvent(call);
    if (event.absent()) return noEvent();
    return {{"event_data", event}};
}

Record raidStage(Player& player, const Record& stage) {
    // The first enemy of the first wave stands for the stage, at level 1 when the row gives none.
    // Lists count from 1 here.
    const Record boss = enemyRecord(player.call(), stage["waves"][1][1].integer(), stage["level"].integer(1));
    Record monster = Record::map({{"hp", boss["status"]["hp"]}, {"max_hp", boss["status"]["max_hp"]}});
    for (const char* field : {"image_no", "element", "name", "atk_type"})
        monster.set(field, boss[field]);
    return Record::map({{"stage_no", stage["no"]},
                        {"name", stage["name"]},
                        {"info", stage["info"]},
                        {"monster_master", monster},
                        {"info_pos", stage["info_pos"]},
                        {"drop", prizeRows(player.call(), stage["drop_first"])},
                        {"close_flag", !isOpen(player, stage)}});
}

void describeRaidEvent(Player& player, Record& reply) {
    Record stages = Record::list();
    int cleared = 0;
    for (const Record& stage : runningStages(player.call(), BattleKind::EventRaid)) {
        stages.push(raidStage(player, stage));
        cleared += isCleared(player, stage);
    }
    // The number of clears points at the next stage as long as they are won in order: 2 of 5
    // cleared shows the third with new_stage 3, and 5 of 5 shows the fifth with new_stage 6. The
    // clone keeps new_stage out of the entry that goes into reward_data.
    Record shown = stages[std::min(cleared + 1, stages.size())].clone();
    shown.set("new_stage", cleared + 1);
    reply.set("stage_data", shown);
    reply.set("reward_data", stages);
}

/// Such an event is played on the tower itself, since their battles are one and the same request.
void describeTowerEvent(Player& player, Record& reply) {
    const Record tower = describeTower(player);
    for (const auto& [field, value] : tower["tower_info"].entries())
        reply["event_data"].set(field, value);
    // The names cross over: the player's tower_user goes out as stage_data, and the tower's
    // stage_data as reward_data.
    reply.set("stage_data", tower["tower_user"]);
    reply.set("reward_data", tower["stage_data"]);
}

Answer listEventStages(Call& call) {
    Player& player = call.player();
    const Record event = runningEvent(call);
    if (event.absent()) return noEvent();
    Record reply =
        Record::map({{"event_data", event}, {"help_data", event["help"]}, {"user_stage_data", userStage(player)}});
    switch (EventType{event["event_type"].integer()}) {
    case EventType::StageList:
        reply.set("stage_data", limitedRows(player, runningStages(call, BattleKind::Event)));
        break;
    case EventType::Tower: describeTowerEvent(player, reply); break;
    case EventType::Raid: describeRaidEvent(player, reply); break;
    }
    return reply;
}

} // namespace

Record runningEvent(const Call& call) {
    const int day = toLocalTime(call.now()).day;
    // Both ends count, and the first matching row wins. A range that wraps into the next month,
    // such as 25 to 5, matches no day.
    for (const Record& event : call.masterRows("event_master"))
        if (day >= event["first_day"].integer() && day <= event["last_day"].integer()) return event;
    return {};
}

std::vector<Record> runningStages(const Call& call, BattleKind kind) {
    return stagesWhere(call, kind, "event_no", runningEvent(call)["no"].integer());
}

void installEvents(Registry& registry) {
    registry.handle(Code::EventEntrance, showEntrance);
    registry.handle(Code::EventStages, listEventStages);
    registry.onHomeData(addHomeButton);
    registry.hostBattles(BattleKind::Event, stageHost());
    // Raid battles get the entry check alone; without the other hooks they take no part in runs.
    registry.hostBattles(BattleKind::EventRaid,
                         {.admit = [](Player& player, Sortie& sortie) { return enterStage(player, sortie.stage); }});
}

} // namespace torva::server::quest
