#pragma once

#include "core/request.hpp"
#include "protocol/old/commerce.hpp"

/// The earlier gacha's requests.
namespace torva::old::commerce {

using RequestCode = protocol::old::commerce::Code;

[[nodiscard]] Request gachaList();
[[nodiscard]] Request gachaDraw(int gachaNo, int draws);
[[nodiscard]] Request gachaRates(int gachaNo);
[[nodiscard]] Request byteShop();
[[nodiscard]] Request byteExchange(int position);

} // namespace torva::old::commerce

namespace torva::old::commerce {

using ShopCode = protocol::old::commerce::Code;

[[nodiscard]] Request shopMasters();
[[nodiscard]] Request shopLineup();
[[nodiscard]] Request refreshTime();
[[nodiscard]] Request normalShopBuy(int id, int count);
[[nodiscard]] Request limitShopBuy(int id);
[[nodiscard]] Request refreshLineup();

} // namespace torva::old::commerce

namespace torva::old::commerce {

using StoreCode = protocol::old::commerce::Code;

/// The receipt and signature of a store transaction go as it gives them; a missing one as 0.
[[nodiscard]] Request crystalUpload(int chageType, std::string_view receipt, std::string_view signature);
[[nodiscard]] Request packUpload(int giftType, std::string_view receipt, std::string_view signature);
/// The test builds' grants, without the store: a crystal product by its `no`, a pack by its record's `id`.
[[nodiscard]] Request testCrystals(int no);
[[nodiscard]] Request testPack(int id);

} // namespace torva::old::commerce

/// The purchase-bonus campaign screen's requests.
namespace torva::old::commerce {

using PayCode = protocol::old::commerce::Code;

[[nodiscard]] Request payMasters();
/// 4801 with the type, and 4805 for the weekly charge.
[[nodiscard]] Request campaignList(int type);
[[nodiscard]] Request claimCampaign(int id);
[[nodiscard]] Request claimFirstPurchase();
[[nodiscard]] Request buyPass(int id);

} // namespace torva::old::commerce
