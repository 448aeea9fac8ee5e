#pragma once

#include "core/reply.hpp"
#include "platform/store.hpp"
#include "scenes/shop/rules/store_goods.hpp"

namespace torva::shop {

enum class MedalShop { Guild = 1, World, Arena };

void requestOverview(Owner owner, OnReply onReply);

void requestCharaList(Owner owner, OnReply onReply);
void requestCoinTradeList(Owner owner, OnReply onReply);
void requestGlowList(Owner owner, OnReply onReply);
void requestMedalList(Owner owner, MedalShop shop, OnReply onReply);
void requestExchangeList(Owner owner, OnReply onReply);
void requestEventList(Owner owner, OnReply onReply);
void requestStoreList(Owner owner, OnReply onReply);

// Purchases file what they bring. Only a success calls back; a refusal shows its text, but for the medal shops'.

/// In the tutorial the purchase carries the next state, which is taken back before `onRefused` when it fails.
void buyChara(Owner owner, const Record& row, int count, Action onBought, Action onRefused);
void buyInCoinTrade(Owner owner, const Record& row, int count, OnReply onBought);
void buyInGlowShop(Owner owner, const Record& row, int count, OnReply onBought);
void buyForMedals(Owner owner, MedalShop shop, const Record& tab, const Record& row, int count, OnReply onBought);
void buyInExchange(Owner owner, const Record& row, int count, OnReply onBought);
void buyInEventShop(Owner owner, const Record& row, int count, OnReply onBought);

// These call back, whatever screen is up by then, once the server has plainly granted the goods. Any other reply shows
// its error text.

void uploadReceipt(const StoreGoods& goods, const store::Transaction& transaction, OnReply onGranted);
/// The test builds' way round the store.
void requestTestGrant(const StoreGoods& goods, OnReply onGranted);

} // namespace torva::shop
