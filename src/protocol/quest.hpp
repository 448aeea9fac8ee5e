#pragma once

/// The quests' request codes, for the client and the local server.
namespace torva::protocol::quest {

enum class Code {
    Overview = 400,
    Chapter = 401,
    DailyStages = 402,
    WorldRaid = 403,
    RaidRanking = 404,
    CharaStages = 407,
    Tower = 408,
    TowerRestore = 409,
    DailyRestore = 410,
    Run = 500,
    UseDish = 502,
    QuickClear = 614,
    EventQuickClear = 615,
    EventEntrance = 1600,
    EventStages = 1601,
};

} // namespace torva::protocol::quest
