#include "tests/playthrough/errands.hpp"

#include "platform/display.hpp"
#include "platform/inspection.hpp"

#include <array>
#include <string>
#include <vector>

namespace torva::playthrough {
namespace {

/// The missions that a row of the dispatch offers in turn: each row's offer moves on every few hours and after each
/// return, so that the player finds whichever of them the clock has come to.
constexpr std::array<std::string_view, 2> shortMissions{"補給線の警備", "前哨基地の偵察"};
constexpr std::array<std::string_view, 2> longMissions{"鉱山の資材回収", "輸送隊の護衛"};

/// The dispatch's list, from the stage hub.
bool openDispatch(Game& game) {
    if (!follow(game, {byName("stageButton"), byName("stage_name_dispatch")})) return false;
    game.wait(500);
    readGuide(game);
    // Its help on a first visit, which a touch puts away.
    if (game.findImage("image/ui/tutorial/tutorialImage13.png").alive()) game.press(screen::middle());
    game.settle();
    return true;
}

/// The row's mission that the list offers now.
std::string_view offered(Game& game, const std::array<std::string_view, 2>& missions) {
    for (std::string_view mission : missions)
        if (game.findText(mission).alive()) return mission;
    miss("no row offers " + std::string(missions.front()) + " on " + game.scene());
    return {};
}

/// Sends out a dispatch from the row of that mission with the first unit that the picker offers.
bool dispatchFrom(Game& game, std::string_view mission) {
    if (!pressBeside(game, mission, "編成")) return false;
    // The picker's row of free units stands above the bottom menu, right of the empty slot's minus.
    std::vector<Point> units;
    for (const inspection::Visible& image : inspection::images())
        if (image.content.starts_with("image/document/icon/") && image.bounds.center().y > 300 &&
            image.bounds.center().x > 100)
            units.push_back(image.bounds.center());
    if (units.empty()) {
        miss("no unit to pick for " + std::string(mission));
        return false;
    }
    game.press(units.front());
    return follow(game, {byImage("image/ui/dispatch/formation_dispatch.png")});
}

/// The shop, from the base's sign for it.
bool openShop(Game& game) {
    if (!follow(game, {byName("footer_base")})) return false;
    readGuide(game);
    return follow(game, {byImage("image/ui/base/shopping_label.png")});
}

/// The dispatch's list opened, and a dispatch sent out from the row that offers one of those missions; the mission, or
/// nothing when there was no way.
std::string_view sentOut(Game& game, const std::array<std::string_view, 2>& missions) {
    if (!openDispatch(game)) return {};
    const std::string_view mission = offered(game, missions);
    return !mission.empty() && dispatchFrom(game, mission) ? mission : std::string_view();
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
        {.name = "commerce: a unit for B",
         .go =
             [](Game& game) {
                 // The B shop of the gacha trades the B that data is turned into for a unit, at a price that each
                 // offer shows under its name and what is left of it ("シオン 残り1"). What the tries before have
                 // taken is sold out, so the first offer still open is asked for.
                 if (!follow(game, {byName("gachaButton"), byText("Bショップ")})) return false;
                 const std::vector<std::string> texts = game.texts();
                 for (std::size_t i = 0; i + 1 < texts.size(); ++i)
                     if (texts[i].find(" 残り") != std::string::npos && !texts[i].ends_with(" 残り0"))
                         return follow(game, {byText(texts[i + 1]), byText("はい")});
                 return false;
             },
         .moves = 3},
        {.name = "commerce: a dispatch",
         .go =
             [](Game& game) {
                 if (sentOut(game, shortMissions).empty()) return false;
                 // Half an hour away, and the dispatch is back with its rewards.
                 game.skipTime(31 * 60);
                 game.wait(2000);
                 return follow(game, {byText("受け取り")});
             },
         .moves = 2},
        {.name = "commerce: a dispatch called back",
         .go =
             [](Game& game) {
                 const std::string_view mission = sentOut(game, longMissions);
                 return !mission.empty() && pressBeside(game, mission, "派遣中") &&
                        follow(game, {byImage("image/ui/dispatch/formation_cancel.png")});
             },
         .moves = 2},
    };
}

} // namespace torva::playthrough
