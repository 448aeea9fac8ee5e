#pragma once

/// The earlier commerce's request codes, for the client and the local server.
namespace torva::protocol::old::commerce {

enum class Code {
    PackUpload = 4076,
    NormalBuy = 4078,
    RefreshTime = 4079,
    LimitBuy = 4080,
    CrystalUpload = 4081,
    Refresh = 4082,
    ByteShop = 4084,
    Lineup = 4085,
    ByteExchange = 4086,
    TestCrystals = 4089,
    GachaList = 4400,
    GachaDraw = 4402,
    GachaRates = 4403,
    FirstPurchase = 4800,
    CampaignList = 4801,
    Claim = 4802,
    BuyPass = 4804,
    WeeklyList = 4805,
};

} // namespace torva::protocol::old::commerce
