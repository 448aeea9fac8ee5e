/*
 * Turns each server call of the gacha, the shops, the store uploads and the campaigns into a
 * Request with its code and named fields. Nothing is sent here; the caller gets the Request back
 * and can still add handlers before sending it. The field names are part of the message, so they
 * must keep their spelling, "chageType" included.
 */
#include "old/commerce/requests.hpp"

#include "old/common/data/common_requests.hpp"

namespace torva::old::commerce {

Request gachaList() {
    return Request{RequestCode::GachaList};
}

Request gachaDraw(int gachaNo, int draws) {
    // The gacha's number travels as "flag" here, but as "no" in gachaRates().
    return Request{RequestCode::GachaDraw}.number("flag", gachaNo).number("count", draws);
}

Request gachaRates(int gachaNo) {
    return Request{RequestCode::GachaRates}.number("no", gachaNo);
}

Request byteShop() {
    return Request{RequestCode::ByteShop};
}

Request byteExchange(int position) {
    // The "id" is the entry's place in the offer list, counted from 1, as readByteOffer() numbers
    // it.
    return Request{RequestCode::ByteExchange}.number("id", position);
}

} // namespace torva::old::commerce

namespace torva::old::commerce {

Request shopMasters() {
    return mastersRequest({"shops", "items", "shop_renovates", "shop_discounts", "shop_gifts", "recharges"});
}

Request shopLineup() {
    return Request{ShopCode::Lineup};
}

Request refreshTime() {
    return Request{ShopCode::RefreshTime}.trailingSeparator().quietly();
}

Request normalShopBuy(int id, int count) {
    return Request{ShopCode::NormalBuy}.number("id", id).number("count", count);
}

Request limitShopBuy(int id) {
    return Request{ShopCode::LimitBuy}.number("id", id);
}

Request refreshLineup() {
    return Request{ShopCode::Refresh}.trailingSeparator();
}

} // namespace torva::old::commerce

namespace torva::old::commerce {
namespace {

// Returns either the caller's view or a literal, so the result lives as long as the argument does.
std::string_view orZero(std::string_view proof) {
    return proof.empty() ? "0" : proof;
}

} // namespace

Request crystalUpload(int chageType, std::string_view receipt, std::string_view signature) {
    return Request{StoreCode::CrystalUpload}
        .number("chageType", chageType)
        .text("receipt", orZero(receipt))
        .text("signature", orZero(signature));
}

Request packUpload(int giftType, std::string_view receipt, std::string_view signature) {
    return Request{StoreCode::PackUpload}
        .number("id", giftType)
        .text("receipt", orZero(receipt))
        .text("signature", orZero(signature));
}

Request testCrystals(int no) {
    return Request{StoreCode::TestCrystals}.number("id", no);
}

Request testPack(int id) {
    // Shares its code with packUpload() but sends the id alone, without receipt or signature
    // fields.
    return Request{StoreCode::PackUpload}.number("id", id);
}

namespace {
constexpr int weeklyType = 4;
}

Request payMasters() {
    return mastersRequest({"operates", "operate_opens", "month_cards"});
}

Request campaignList(int type) {
    // Type 4 picks WeeklyList and any other type CampaignList; the type is sent as a field in both
    // cases.
    return Request{type == weeklyType ? PayCode::WeeklyList : PayCode::CampaignList}.number("type", type);
}

Request claimCampaign(int id) {
    return Request{PayCode::Claim}.number("id", id);
}

Request claimFirstPurchase() {
    return Request{PayCode::FirstPurchase}.trailingSeparator();
}

Request buyPass(int id) {
    return Request{PayCode::BuyPass}.number("id", id);
}

} // namespace torva::old::commerce
