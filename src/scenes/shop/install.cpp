/*
 * Registers the gacha and shop scenes with the scene manager under their mode names.
 */
#include "scenes/shop/install.hpp"

#include "core/scene_manager.hpp"
#include "scenes/shop/gacha/gacha_scene.hpp"
#include "scenes/shop/shop_scene.hpp"

namespace torva::shop {

void install() {
    gm().add<gacha::GachaScene>("mode_gacha");
    gm().add<ShopScene>("mode_shop");
}

} // namespace torva::shop
