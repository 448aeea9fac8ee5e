#pragma once

/// The earlier growth's request codes, for the client and the local server.
namespace torva::protocol::old::growth {

enum class Code {
    Masters = 1001,
    EquipList = 4006,
    Remodel = 4009,
    LimitBreak = 4011,
    Dress = 4013,
    EnhanceLoad = 4014,
    Episodes = 4015,
    UnitList = 4016,
    Secretary = 4018,
    Candy = 4020,
    SellOrConvert = 4030,
    ComposeUnit = 4032,
    OpenBoxes = 4034,
    Dismantle = 4036,
    Wear = 4044,
    TakeOff = 4046,
    TakeOffAll = 4048,
    FinishNow = 4091,
    Start = 4096,
    Collect = 4098,
    Cancel = 4100,
    SquadSave = 4450,
    SquadLoad = 4452,
    UnionSortie = 4698,
    Heal = 4901,
};

} // namespace torva::protocol::old::growth
