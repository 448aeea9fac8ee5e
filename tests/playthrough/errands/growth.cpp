#include "tests/playthrough/errands.hpp"

#include "core/game_state.hpp"
#include "old/growth/rules/warehouse.hpp"

#include <array>
#include <span>
#include <string>

namespace torva::playthrough {
namespace {

/// The pictures of what a screen shows on a first visit and a tap anywhere puts away: a help, and the arrow of a
/// guide's lines.
constexpr std::array<std::string_view, 2> firstVisitPictures{"image/ui/tutorial/tutorialImage",
                                                             "image/ui/adv_next.png"};

/// Puts away what the screen shows on a first visit, when it shows.
void pastHelp(Game& game) {
    // A help fades in a moment after its screen.
    game.wait(400);
    for (int tap = 0; tap < 20; ++tap) {
        bool shown = false;
        for (const std::string& image : game.images())
            for (const std::string_view picture : firstVisitPictures)
                shown = shown || image.find(picture) != std::string::npos;
        if (!shown) return;
        game.press(screen::middle());
    }
}

/// Presses the steps, putting away a first-visit help before each.
bool go(Game& game, std::span<const Step> steps) {
    for (const Step& step : steps) {
        pastHelp(game);
        if (!follow(game, {step})) return false;
    }
    pastHelp(game);
    return true;
}

bool go(Game& game, std::initializer_list<Step> steps) {
    return go(game, std::span(steps.begin(), steps.size()));
}

std::string icon(int no) {
    return "image/document/icon/" + std::to_string(no) + ".png";
}

std::string unitIcon(int no) {
    return "image/document/icon/role_" + std::to_string(no) + ".png";
}

/// The number under which the earlier account keeps its unit of that base number; empty when it has none.
std::string pidOf(int no) {
    for (const auto& [pid, unit] : USER_DATA()["partners"].entries())
        if (unit["no"].is(no) || unit["base_no"].is(no)) return pid;
    return {};
}

/// The unit scene with the unit of that base number selected.
bool unitScene(Game& game, int no) {
    const std::string picture = unitIcon(no);
    return go(game, {byName("footer_card"), byImage(picture)});
}

/// An errand of the warehouse: its tab, the piece of that item number, and then those presses.
Errand inWarehouse(std::string_view name, std::string_view tab, int item, std::vector<Step> then, int moves) {
    return {name,
            [tab, item, then = std::move(then)](Game& game) {
                const std::string picture = icon(item);
                return go(game, {byName("footer_bag"), byText(tab), byImage(picture)}) && go(game, then);
            },
            moves};
}

/// An errand of the unit scene, on the unit of that base number: those presses.
Errand onUnit(std::string_view name, int no, std::vector<Step> then, int moves) {
    return {name, [no, then = std::move(then)](Game& game) { return unitScene(game, no) && go(game, then); }, moves};
}

/// A unit made of a hundred pieces of her data, when the account lacks one whose data it holds so many of (the veteran
/// lacks ハルカ and ナツメ, whom the gacha's draws may bring: the errand goes before the home's entries); then ユズ's
/// data turned into medals.
bool composeAndConvert(Game& game) {
    const std::string yuzu = icon(100020);
    if (!go(game, {byName("footer_bag"), byText("データ")})) return false;
    for (int no = 16; no <= 25; ++no) {
        if (!pidOf(no).empty() || USER_DATA()["items"][100000 + no]["num"].integer() < 100) continue;
        const std::string data = icon(100000 + no);
        if (!go(game, {byImage(data), byName("composeUnit")})) return false;
        // Her presentation, skipped. Without it the errand stops short, which only a bad day's trouble excuses (a
        // reply held back until the warehouse has gone brings none).
        if (!game.until([&] { return game.findText("スキップ").alive(); }, 8000)) return false;
        if (!go(game, {byText("スキップ")})) return false;
        break;
    }
    return go(game, {byImage(yuzu), byName("convert"), byName("saleGo")});
}

} // namespace

std::vector<Errand> growthErrands() {
    return {
        // The warehouse: a box opened (before the entries, whose tries on the warehouse open every box at once), a
        // material sold, a unit made of its data and data converted.
        beforeTheEntries(
            inWarehouse("growth: 倉庫の箱", "アイテム", 20101, {byName("openOne"), byName("revealConfirm")}, 4)),
        inWarehouse("growth: 倉庫の売却", "素材", 40001, {byName("sell"), byName("saleGo")}, 4),
        beforeTheEntries({"growth: 倉庫のデータ", composeAndConvert, 6}),
        // The warehouse's pieces: a copy of the stack of plates strengthened, which then takes another copy into
        // its composition; a plate dismantled.
        inWarehouse("growth: 倉庫の強化", "装備", 80003, {byName("strengthen"), byText("はい")}, 4),
        {"growth: 倉庫の合成",
         [](Game& game) {
             // The copy strengthened out of the stack of plates, which takes a copy of the stack.
             if (!go(game, {byName("footer_bag"), byText("装備")})) return false;
             int cell = 0;
             for (const Record& piece : old::growth::sortedForTab(old::growth::Tab::Equip, USER_DATA(), false)) {
                 if (!old::growth::isDrawn(piece)) continue;
                 if (piece["resid"].is(80003) && piece["strenlevel"].integer() == 2) break;
                 ++cell;
             }
             const std::string plate = icon(80003);
             const std::string copy = "cell" + std::to_string(cell);
             return go(game, {byName(copy), byName("compose"), byImage(plate), byText("合成開始"), byText("はい")});
         },
         8},
        inWarehouse("growth: 倉庫の解体", "装備", 80003, {byName("dismantle"), byName("dismantleGo")}, 4),
        // The unit scene: candy, the episodes, the equipment, the limit break and an avatar.
        onUnit("growth: 親愛度", 17, {byName("heart"), byName("useCandy"), byText("はい")}, 6),
        onUnit("growth: エピソード", 16, {byName("profile"), byName("profileTab3")}, 6),
        // ツバキ's gun taken off, then the strongest gun put on in its place.
        onUnit(
            "growth: 装備画面", 17,
            {byName("equipButton"), byName("slot1"), byText("解除"), byName("slot1"), byName("piece0"), byText("はい")},
            10),
        // Then everything she wears taken off at once.
        onUnit("growth: 装備の全解除", 17, {byName("equipButton"), byName("clearAll")}, 3),
        onUnit("growth: 突破", 16, {byName("powerUp"), byName("breakTab"), byName("break"), byText("はい")}, 8),
        onUnit("growth: アバター", 16, {byName("avatar"), byName("form1"), byName("avatarSet")}, 6),
        // The skill training of the base: a start, its finish at once, the collection, and a cancelled start.
        {"growth: スキル強化",
         [](Game& game) {
             const std::string scientist = "image/ui/base/scient_label.png";
             if (!go(game, {byName("footer_base"), byImage(scientist)})) return false;
             const Record unit = USER_DATA()["partners"].valuesByKey().front();
             const std::string pid = "unit" + unit["pid"].text();
             const std::string skill = "train" + unit["skill_list"][1]["sid"].text();
             const Record other = USER_DATA()["partners"].valuesByKey()[1];
             const std::string otherPid = "unit" + other["pid"].text();
             const std::string otherSkill = "train" + other["skill_list"][1]["sid"].text();
             return go(game,
                       {byName("station1"), byName(pid), byName(skill), byName("book31001"), byName("plus"),
                        byText("強化する"), byText("はい"), byName("finish1"), byText("はい"), byName("done1"),
                        byText("確認"), byName("station2"), byName(otherPid), byName(otherSkill), byName("book31001"),
                        byText("強化する"), byText("はい"), byName("cancel2"), byText("はい")});
         },
         10},
    };
}

} // namespace torva::playthrough
