/*
 * Keeps the opener in per-run storage; assigning through the reference from `rareShopOpener`
 * installs it, and `makeRareShopView` calls it if set.
 */
#include "old/common/store/rare_shop_view.hpp"

#include "platform/runtime.hpp"

namespace torva::old {
namespace {

struct Opener {
    std::function<void(Owner, RareShopMode)> open;
};

} // namespace

std::function<void(Owner, RareShopMode)>& rareShopOpener() {
    return perRun<Opener>().open;
}

void makeRareShopView(Owner scene, RareShopMode mode) {
    if (rareShopOpener()) rareShopOpener()(scene, mode);
}

} // namespace torva::old
