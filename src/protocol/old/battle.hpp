#pragma once

/// The earlier battle's request codes, for the client and the local server.
namespace torva::protocol::old::battle {

enum class Code {
    Chapters = 1400,
    ClaimStarChest = 1410,
    EventShopBuy = 4071,
    DailyStatus = 4200,
    StartRound = 4600,
    EventInfo = 4900,
    EventRetire = 4902,
    EventMoveStage = 4903,
};

} // namespace torva::protocol::old::battle
