#include "tests/playthrough/errands.hpp"

namespace torva::playthrough {
namespace {

/// Heals the first hurt unit of the event squad shown, for crystals.
bool healOne(Game& game) {
    const auto hurt = [&]() -> std::string_view {
        for (const std::string_view button : {"heal1", "heal2", "heal3", "heal4", "heal5", "heal6"})
            if (game.findName(button).alive()) return button;
        return {};
    };
    if (!game.until([&] { return !hurt().empty(); }, 4000)) {
        miss("no unit to heal on " + game.scene());
        return false;
    }
    return follow(game, {byName(hurt()), byText("はい")});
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
                 // Back on the daily stages: the result's rematch would start a fight that only ends by itself.
                 return foughtOut(game, {"戻る"}) && follow(game, {byText("戻る")});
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
                 // Beaten, the player comes back to the stage page that the result leads to, where the stage's
                 // challenge is under way: its squads stand as they set out, and a unit that the fight has hurt is
                 // healed for crystals.
                 game.wait(2000);
                 if (!follow(game, {byText("戻る"), byName("eventStart")})) return false;
                 if (!healOne(game) || !follow(game, {byName("back")})) return false;
                 // Then the player gives up the stage's challenge.
                 return follow(game, {byName("eventRetire"), byText("はい")});
             },
         .moves = 4},
    };
}

} // namespace torva::playthrough
