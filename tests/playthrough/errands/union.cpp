#include "base/calendar.hpp"
#include "platform/inspection.hpp"
#include "platform/keyboard.hpp"
#include "tests/playthrough/errands.hpp"

namespace torva::playthrough {
namespace {

constexpr std::string_view managementHouse = "image/ui/union/home.png";
constexpr std::string_view boardMessage = "よろしくお願いします";
/// What the union button says to a player who left a union within the day.
constexpr std::string_view dayAfterLeaving = "24時間";

/// Types into the field that the step opens, and leaves the field: a one-line field by the enter key, a box of lines
/// by a tap beside it, which hands the text over as well.
bool typeInto(Game& game, const Step& field, std::string_view text, bool lines = false) {
    if (!follow(game, {field})) return false;
    if (!game.until([&] { return keyboard::captured(); }, 2000)) {
        miss("no field took the typing on " + game.scene());
        return false;
    }
    game.type(text);
    if (lines)
        game.tap(screen::middle());
    else
        game.key("enter");
    game.settle();
    return true;
}

/// A long press on the visible text, as on the board's own line to delete it.
bool holdText(Game& game, std::string_view text) {
    for (const inspection::Visible& shown : inspection::texts())
        if (shown.content == text) {
            game.hold(shown.bounds.center(), 1200);
            game.settle();
            return true;
        }
    miss("not shown on " + game.scene() + ": " + std::string(text));
    return false;
}

/// Whether the hub of the player's union stands, its houses drawn.
bool hubShown(Game& game) {
    if (game.until([&] { return shown(game, byImage(managementHouse)); }, 4000)) return true;
    miss("no union hub on " + game.scene());
    return false;
}

/// The hub of the player's union, from the earlier home.
bool toHub(Game& game) {
    return follow(game, {byName("unionButton")}) && hubShown(game);
}

/// An errand of one of the hub's houses, by its picture: the union button, the house, and then those presses.
Errand atHouse(std::string_view name, std::string_view house, std::vector<Step> then, int moves) {
    return {name,
            [house, then = std::move(then)](Game& game) {
                return follow(game, {byName("unionButton"), byImage(house)}) && follow(game, then);
            },
            moves};
}

} // namespace

// The veteran belongs to no union: it applies to one, founds its own, answers the applications that come to it, leads
// its members and uses every house of the hub, and leaves it; a day later it joins another and fights its mission's
// boss.
std::vector<Errand> unionErrands() {
    return {
        {.name = "union: a search by ID and an application",
         .go =
             [](Game& game) {
                 if (!follow(game, {byName("unionButton"), byText("ユニオン加入")})) return false;
                 // The second of the samples asks for applications.
                 return typeInto(game, byImage("image/ui/union/pen.png"), "2") &&
                        follow(game, {byText("ID検索"), byText("詳細"), byText("申請"), byText("はい")});
             },
         .moves = 3},
        {.name = "union: founding",
         .go =
             [](Game& game) {
                 return follow(game, {byName("unionButton"), byText("ユニオン設立")}) &&
                        typeInto(game, byText("ユニオン名を入力"), "トルヴァ団") &&
                        follow(game, {byText("1日1回"), byText("設立"), byText("はい")}) && hubShown(game);
             },
         .moves = 2},
        atHouse("union: settings", managementHouse,
                {byText("ユニオン設定"), byText("1日頻繁"), byText("保存"), byText("はい")}, 2),
        atHouse("union: the applications answered", managementHouse,
                {byText("加入申請"), byImage("image/ui/union/union_permit.png"), byText("はい"),
                 byImage("image/ui/union/union_denial.png"), byText("はい")},
                2),
        atHouse("union: a member appointed, deposed and expelled", managementHouse,
                {byText("メンバー"), byImage("image/ui/union/union_appointment.png"), byText("はい"),
                 byImage("image/ui/union/union_dismissal.png"), byText("はい"),
                 byImage("image/ui/union/union_expulsion.png"), byText("はい"), byText("はい")},
                1),
        {.name = "union: the notice and the board",
         .go =
             [](Game& game) {
                 return toHub(game) && typeInto(game, byImage("image/ui/union/pen.png"), "今週も建設しよう", true) &&
                        follow(game, {byImage("image/ui/union/board.png")}) &&
                        typeInto(game, byText("メッセージを入力"), boardMessage, true) &&
                        follow(game, {byText("送信"), byText(boardMessage)}) && holdText(game, boardMessage) &&
                        follow(game, {byText("はい")});
             },
         .moves = 3},
        atHouse("union: the shop", "image/ui/union/union_shop.png",
                {byImage("image/ui/base/shopBG.png"), byText("購入"), byText("はい")}, 3),
        atHouse("union: construction and its first milestone", "image/ui/union/union_build.png",
                {byText("建設10進行"), byText("はい"), byImage("image/ui/union/reward1.png"), byText("受け取り")}, 3),
        atHouse("union: a mission chosen, started and ranked", "image/ui/union/union_mission.png",
                {byText("ステージ選択"), byText("Mission 1"), byText("はい"), byText("ミッション開始"), byText("はい"),
                 byImage("image/ui/union/union_missionranking.png"), byText("過去のランキング")},
                4),
        atHouse("union: leaving", managementHouse,
                {byText("メンバー"), byImage("image/ui/union/union_Secession.png"), byText("はい")}, 0),
        {.name = "union: the boss of a mission, fought in a union that takes members at once",
         .go =
             [](Game& game) {
                 if (!follow(game, {byName("unionButton")})) return false;
                 // Nobody joins a union within a day of leaving one: the player comes back the next day.
                 if (game.until([&] { return game.shows(dayAfterLeaving); }, 1000)) {
                     game.skipTime(secondsPerDay + 60);
                     game.wait(2000);
                     if (!follow(game, {byName("unionButton")})) return false;
                 }
                 // A player outside any union joins one that takes members without asking, its mission under way.
                 if (game.until([&] { return game.shows("ユニオン加入"); }, 4000)) {
                     if (!follow(game, {byText("ユニオン加入"), byText("鋼鉄旅団")}) ||
                         !pressBeside(game, "鋼鉄旅団", "詳細") || !follow(game, {byText("加入")}))
                         return false;
                     if (game.findText("はい").alive() && !follow(game, {byText("はい")})) return false;
                     game.wait(1000);
                     readGuide(game);
                 }
                 if (!follow(game, {byImage("image/ui/union/union_mission.png")})) return false;
                 // The mission under way takes the sortie; one still to start asks for the union's energy first, and
                 // the sortie follows from the mission button again.
                 if (!follow(game, {byText("ミッション開始")})) return false;
                 if (game.findText("はい").alive() && !follow(game, {byText("はい")})) return false;
                 game.wait(1000);
                 if (game.scene() != "old.mode_team" &&
                     !follow(game, {byImage("image/ui/union/union_mission.png"), byText("ミッション開始")}))
                     return false;
                 if (!sortie(game)) return false;
                 if (game.shows("しますか") && !follow(game, {byText("はい")})) return false;
                 return foughtOut(game, {"戻る"});
             },
         .moves = 4},
    };
}

} // namespace torva::playthrough
