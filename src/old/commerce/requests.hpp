#pragma once

#include "core/request.hpp"

/// The earlier gacha's requests.
namespace torva::old::commerce {

enum class RequestCode {
    ByteShop = 4084,
    ByteExchange = 4086,
    GachaList = 4400,
    GachaDraw = 4402,
    GachaRates = 4403,
};

[[nodiscard]] Request gachaList();
[[nodiscard]] Request gachaDraw(int gachaNo, int draws);
[[nodiscard]] Request gachaRates(int gachaNo);
[[nodiscard]] Request byteShop();
[[nodiscard]] Request byteExchange(int position);

} // namespace torva::old::commerce

namespace torva::old::commerce {

enum class ShopCode {
    NormalBuy = 4078,
    RefreshTime = 4079,
    LimitBuy = 4080,
    Refresh = 4082,
    Lineup = 4085,
};

[[nodiscard]] Request shopMasters();
[[nodiscard]] Request shopLineup();
[[nodiscard]] Request refreshTime();
[[nodiscard]] Request normalShopBuy(int id, int count);
[[nodiscard]] Request limitShopBuy(int id);
[[nodiscard]] Request refreshLineup();

} // namespace torva::old::commerce

namespace torva::old::commerce {

enum class StoreCode {
    PackUpload = 4076,
    CrystalUpload = 4081,
    TestCrystals = 4089,
};

/// The receipt and signature of a store transaction go as it gives them; a missing one as 0.
[[nodiscard]] Request crystalUpload(int chageType, std::string_view receipt, std::string_view signature);
[[nodiscard]] Request packUpload(int giftType, std::string_view receipt, std::string_view signature);
/// The test builds' grants, without the store: a crystal product by its `no`, a pack by its record's `id`.
[[nodiscard]] Request testCrystals(int no);
[[nodiscard]] Request testPack(int id);

} // namespace torva::old::commerce

/// The purchase-bonus campaign screen's requests.
namespace torva::old::commerce {

enum class PayCode {
    FirstPurchase = 4800,
    CampaignList = 4801,
    Claim = 4802,
    BuyPass = 4804,
    WeeklyList = 4805,
};

[[nodiscard]] Request payMasters();
/// 4801 with the type, and 4805 for the weekly charge.
[[nodiscard]] Request campaignList(int type);
[[nodiscard]] Request claimCampaign(int id);
[[nodiscard]] Request claimFirstPurchase();
[[nodiscard]] Request buyPass(int id);

} // namespace torva::old::commerce
