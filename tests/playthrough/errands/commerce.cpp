#include "tests/playthrough/errands.hpp"

#include "platform/display.hpp"
#include "platform/inspection.hpp"

#include <cmath>
#include <optional>

namespace torva::playthrough {
namespace {

/// The visible text nearest to the label's row: that row's own button.
std::optional<Point> besideOf(std::string_view label, std::string_view word) {
    std::optional<Point> at;
    std::optional<Point> found;
    for (const inspection::Visible& text : inspection::texts())
        if (text.content == label) at = text.bounds.center();
    if (!at) return std::nullopt;
    double nearest = 1e9;
    for (const inspection::Visible& text : inspection::texts())
        if (text.content == word && std::abs(text.bounds.center().y - at->y) < nearest) {
            nearest = std::abs(text.bounds.center().y - at->y);
            found = text.bounds.center();
        }
    return found;
}

/// Sends out a dispatch from the row of that name with the first unit that the picker offers.
bool dispatchFrom(Game& game, std::string_view mission) {
    const std::optional<Point> form = besideOf(mission, "編成");
    if (!form) return false;
    game.press(*form);
    // The picker's row of free units stands above the bottom menu, right of the empty slot's minus.
    std::vector<Point> units;
    for (const inspection::Visible& image : inspection::images())
        if (image.content.starts_with("image/document/icon/") && image.bounds.center().y > 300 &&
            image.bounds.center().x > 100)
            units.push_back(image.bounds.center());
    if (units.empty()) return false;
    game.press(units.front());
    return follow(game, {byImage("image/ui/dispatch/formation_dispatch.png")});
}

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
        {.name = "commerce: a dispatch",
         .go =
             [](Game& game) {
                 if (!follow(game, {byName("stageButton"), byName("stage_name_dispatch")})) return false;
                 if (!dispatchFrom(game, "補給線の警備")) return false;
                 // Half an hour away, and the dispatch is back with its rewards.
                 game.skipTime(31 * 60);
                 game.wait(2000);
                 if (!follow(game, {byText("受け取り")})) return false;
                 return true;
             },
         .moves = 2},
        {.name = "commerce: a dispatch called back",
         .go =
             [](Game& game) {
                 if (!follow(game, {byName("stageButton"), byName("stage_name_dispatch")})) return false;
                 if (!dispatchFrom(game, "鉱山の資材回収")) return false;
                 const std::optional<Point> away = besideOf("鉱山の資材回収", "派遣中");
                 if (!away) return false;
                 game.press(*away);
                 return follow(game, {byImage("image/ui/dispatch/formation_cancel.png")});
             },
         .moves = 2},
    };
}

} // namespace torva::playthrough
