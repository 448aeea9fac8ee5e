#pragma once

/// The shop's request codes, for the client and the local server.
namespace torva::protocol::shop {

enum class Code {
    Overview = 1200,
    StoreList = 1201,
    ExchangeList = 1202,
    Pack = 1204,
    BuyGlow = 1205,
    CoinTradeList = 1206,
    BuyCoinTrade = 1207,
    TestCrystals = 1210,
    Crystals = 1212,
    MedalList = 1213,
    BuyForMedals = 1214,
    Monthly = 1215,
    ChargeBonus = 1216,
    GlowList = 1217,
    CharaList = 1218,
    BuyChara = 1219,
    BuyExchange = 1220,
    EventList = 1221,
    BuyEvent = 1222,
};

} // namespace torva::protocol::shop
