#pragma once

#include "scenes/shop/requests.hpp"
#include "scenes/shop/rules/product.hpp"

/// The sub-shops that sell for the game's own currencies. Each fetches its list and then replaces the scene's page.
namespace torva::shop {

class ShopScene;

/// The character-shop rows that battles have newly opened.
inline constexpr std::string_view shopBadgeFile = "batch_shop";

void openCharaShop(ShopScene& scene, int classType = allClasses);
void openCoinTradeShop(ShopScene& scene);
void openGlowShop(ShopScene& scene);
void openMedalShop(ShopScene& scene, MedalShop shop);
void openExchangeShop(ShopScene& scene);
void openEventShop(ShopScene& scene);

} // namespace torva::shop
