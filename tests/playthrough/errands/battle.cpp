#include "tests/playthrough/errands.hpp"

#include "platform/display.hpp"
#include "platform/inspection.hpp"

#include <cmath>
#include <optional>

namespace torva::playthrough {
namespace {

/// Waits for a fight that ends by itself, until one of the words shows: its result's buttons, or the continue offer.
bool foughtOut(Game& game, std::initializer_list<std::string_view> words, double limitMs = 240'000) {
    return game.until(
        [&] {
            for (std::string_view word : words)
                if (game.shows(word)) return true;
            return false;
        },
        limitMs);
}

/// Puts the first units of the squad screen's list into the squad, and sorties.
bool sortie(Game& game) {
    int placed = 0;
    for (const inspection::Visible& named : inspection::namedObjects()) {
        if (placed == 2) break;
        if (!named.content.starts_with("unit")) continue;
        game.press(named.bounds.center());
        ++placed;
    }
    return follow(game, {byName("sortie")});
}

} // namespace

std::vector<Errand> battleErrands() {
    return {
        {.name = "battle: a main round and its boss",
         .go =
             [](Game& game) {
                 if (!follow(game, {byName("stageButton"), byName("stage_name_main")})) return false;
                 if (!follow(game, {byName("roundCursor")})) return false;
                 if (!follow(game, {byName("battleStart")})) return false;
                 if (!follow(game, {byImage("image/ui/battle/btnChallengeBoss.png"), byText("はい")})) return false;
                 if (!foughtOut(game, {"コンティニュー", "次のステージへ", "ホーム"})) return false;
                 // A fallen squad takes the continue, for gems, and fights on.
                 if (game.shows("コンティニュー") && !follow(game, {byText("はい")})) return false;
                 if (!foughtOut(game, {"次のステージへ", "ホーム"})) return false;
                 return follow(game, {byText("ステージ選択")});
             },
         .moves = 4},
        {.name = "battle: a daily boss, continued when the squad falls",
         .go =
             [](Game& game) {
                 if (!follow(game, {byName("stageButton"), byName("stage_name_daily"), byName("daily4"),
                                    byName("difficulty542")}))
                     return false;
                 if (!follow(game, {byName("sortie")})) return false;
                 if (!foughtOut(game, {"コンティニュー", "戻る"})) return false;
                 // The fallen squad takes the continue, for gems, and fights on until the fight is decided.
                 if (game.shows("コンティニュー") && !follow(game, {byText("はい")})) return false;
                 for (int offer = 0;
                      offer < 3 && foughtOut(game, {"コンティニュー", "戻る"}) && game.shows("コンティニュー"); ++offer)
                     if (!follow(game, {byText("いいえ")})) return false;
                 return foughtOut(game, {"戻る"});
             },
         .moves = 2},
        {.name = "battle: the event stage, retired and fought anew",
         .go =
             [](Game& game) {
                 if (!follow(game, {byName("stageButton"), byName("stage_name_event"), byName("eventStageButton")}))
                     return false;
                 // The challenge under way is given up, so that the event's squads may be formed again.
                 if (game.findName("eventRetire").alive() && !follow(game, {byName("eventRetire"), byText("はい")}))
                     return false;
                 if (!follow(game, {byName("eventStart")})) return false;
                 if (!sortie(game)) return false;
                 if (game.shows("出撃しますか") && !follow(game, {byText("はい")})) return false;
                 if (!foughtOut(game, {"戻る"})) return false;
                 // Beaten, the player gives up the stage's challenge from the stage page that the result leads to.
                 game.wait(2000);
                 if (!follow(game, {byText("戻る")})) return false;
                 if (game.findName("eventRetire").alive() && !follow(game, {byName("eventRetire"), byText("はい")}))
                     return false;
                 return true;
             },
         .moves = 4},
    };
}

} // namespace torva::playthrough
