#pragma once

/// The search's request codes, for the client and the local server.
namespace torva::protocol::search {

enum class Code {
    Step = 701,
    Fairy = 702,
    BossKill = 703,
    Item = 704,
    AreaInfo = 705,
    Clocks = 706,
    Recovery = 707,
    FeverEnd = 709,
    BossHit = 710,
    Encounter = 711,
    Refill = 712,
    OpenAreas = 713,
    ThirdRefill = 714,
};

} // namespace torva::protocol::search
