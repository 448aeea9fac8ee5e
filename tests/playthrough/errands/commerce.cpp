#include "tests/playthrough/errands.hpp"

#include "platform/display.hpp"
#include "platform/inspection.hpp"

#include <cmath>
#include <optional>

namespace torva::playthrough {
namespace {

/// Taps through the lines of a guide that stands over the screen.
void readGuide(Game& game) {
    for (int line = 0; line < 20 && game.findImage("image/ui/adv_next.png").alive(); ++line) {
        game.press(screen::middle());
        game.wait(300);
    }
}

/// The shop, from the base's sign for it.
bool openShop(Game& game) {
    if (!follow(game, {byName("footer_base")})) return false;
    readGuide(game);
    return follow(game, {byImage("image/ui/base/shopping_label.png")});
}

} // namespace

std::vector<Errand> commerceErrands() {
    return {
        {.name = "commerce: the shop's renewal",
         .go =
             [](Game& game) {
                 // The base's shop opens on its limited goods, which the refresher renews.
                 return openShop(game) && follow(game, {byText("リフレッシャー"), byText("はい")});
             },
         .moves = 2},
        {.name = "commerce: a purchase in the shop",
         .go =
             [](Game& game) {
                 return openShop(game) && follow(game, {byText("常設"), byImage("image/document/icon/2901.png"),
                                                        byText("購入"), byText("はい")});
             },
         .moves = 2},
        {.name = "commerce: a pack from the store",
         .go =
             [](Game& game) {
                 // A pack is paid at the store, which asks first.
                 return openShop(game) &&
                        follow(game, {byText("パック"), byText("はじめてパック"), byText("購入する")});
             },
         .moves = 2},
    };
}

} // namespace torva::playthrough
