/*
 * Hands the scene manager four scene types, each under its own string key, so the types and their
 * keys are tied together in one place.
 */
#include "old/commerce/install.hpp"

#include "core/scene_manager.hpp"
#include "old/commerce/dispatch/dispatch_scene.hpp"
#include "old/commerce/gacha_scene.hpp"
#include "old/commerce/pay_scene.hpp"
#include "old/commerce/shop_scene.hpp"

namespace torva::old::commerce {

void install() {
    gm().add<DispatchScene>("old.mode_dispatch");
    gm().add<GachaScene>("old.mode_gacha");
    gm().add<PayScene>("old.mode_pay");
    gm().add<ShopScene>("old.mode_shop");
}

} // namespace torva::old::commerce
