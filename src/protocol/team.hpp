#pragma once

/// The team's request codes (formation, units and their growth) and its kinds, for the client and the local server.
namespace torva::protocol::team {

enum class Code {
    LoadTeam = 800,
    SetSlot = 801,
    SetPositions = 802,
    FitFairy = 803,
    Protagonist = 804,
    SetSkillSlot = 805,
    SetDishSlot = 806,
    FitEquip = 807,
    UnitData = 810,
    SellEquips = 812,
    SetSkillAuto = 813,
    WearAvatar = 814,
    ToggleLock = 900,
    RankUp = 901,
    Awaken = 902,
    UnitDetail = 903,
    RaiseSkill = 904,
    SwitchGender = 905,
    ChangeClass = 906,
    AcquireSkill = 907,
    OpenClass = 908,
    FeedChara = 909,
    FeedBooster = 910,
    ReleaseFairies = 911,
    Gift = 912,
    RaiseCap = 1006,
    WakeMembers = 1726,
};

/// What a team is formed for, as the requests name it in `teamType`.
enum class TeamType {
    Quest = 1,
    Search,
    GuildRaid,
    GvgRaid,
    Arena,
    AdvancedArena,
    WorldRaid,
    Dispatch,
    ArenaDefence,
    AdvancedArenaDefence,
};

} // namespace torva::protocol::team
