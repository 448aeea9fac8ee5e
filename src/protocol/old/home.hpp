/*
 * Gives each request of the earlier home a fixed number, unique within this enum but not across
 * the protocol: 3100 is also IdleReward in menu, and 4003 is PrologueName in account. A bare
 * number therefore needs its namespace.
 */
#pragma once

/// The earlier home's request codes, for the client and the local server.
namespace torva::protocol::old::home {

enum class Code {
    ScenarioArchive = 1210,
    IdleReward = 3100,
    Rename = 4003,
    CoinCollect = 4050,
    CoinLevelUp = 4052,
    CoinComplete = 4054,
    EnergyCollect = 4056,
    EnergyLevelUp = 4058,
    EnergyComplete = 4060,
    BaseStatus = 4061,
    PresentClaim = 4603,
    PresentList = 4607,
    PresentClaimAll = 4609,
    NewsList = 4611,
    UnionGate = 4652,
    ChatOpen = 4700,
    ChatPost = 4702,
    UserCard = 4704,
    ChatDelete = 4710,
    BlockUser = 4714,
    DailyMissions = 4716,
    ClaimMission = 4718,
    ClaimMissionBonus = 4720,
    HomeData = 5000,
    Badges = 5001,
    LoginBonus = 5010,
    LoginCalendar = 5011,
    GrantAllUnits = 9001,
};

} // namespace torva::protocol::old::home
