#include "tests/playthrough/errands.hpp"

#include "old/common/bench.hpp"
#include "old/common/frame/frame.hpp"

#include <span>

namespace torva::playthrough {
namespace {

constexpr Point listLow{160, 300};
constexpr Point listHigh{160, 150};
/// A point of stamina comes back every six minutes.
constexpr double staminaPointMs = 361'000;

/// Moves the list under the finger a little at a time until the row shows (down to its end, then back up), and
/// presses it.
bool scrollTo(Game& game, std::string_view caption) {
    for (int drag = 0; drag < 16 && !game.findText(caption).alive(); ++drag) {
        if (drag < 8)
            game.drag(listLow, listHigh, 40);
        else
            game.drag(listHigh, listLow, 40);
        game.settle();
    }
    return follow(game, {byText(caption)});
}

/// The bench from wherever the player stands, and its row pressed. The tour's build has no sandbox tools, which
/// would add their own buttons to the earlier title and home; the bench alone is added.
bool benchRow(Game& game, std::string_view caption) {
    old::bench::addScene();
    game.open(old::benchScene);
    return scrollTo(game, caption);
}

/// A row of one of the bench's pages, which list their windows in a popup of their own, and then those presses.
bool pageRow(Game& game, std::string_view page, std::string_view caption, std::span<const Step> then = {}) {
    return benchRow(game, page) && scrollTo(game, caption) && follow(game, then);
}

bool pageRow(Game& game, std::string_view page, std::string_view caption, std::initializer_list<Step> then) {
    return pageRow(game, page, caption, std::span(then.begin(), then.size()));
}

/// An errand of a row of one of the bench's pages, and then those presses.
Errand onPage(std::string_view name, std::string_view page, std::string_view caption, std::vector<Step> then,
              int moves) {
    return {name, [page, caption, then = std::move(then)](Game& game) { return pageRow(game, page, caption, then); },
            moves};
}

/// Types into the field that a press on those words focuses.
bool typeInto(Game& game, std::string_view field, std::string_view text) {
    if (!follow(game, {byText(field)})) return false;
    game.type(text);
    game.settle();
    return true;
}

std::vector<Errand> menuErrands() {
    return {
        // The head bar asks for stamina once a point is due by its own clock, which only time moves.
        {"bench: ヘッダーの時計",
         [](Game& game) {
             if (!benchRow(game, "ヘッダー")) return false;
             game.wait(staminaPointMs);
             return true;
         },
         1},
        {"bench: スタミナ回復",
         [](Game& game) { return benchRow(game, "スタミナ回復") && follow(game, {byText("OK")}); }, 2},
        {"bench: 銀貨交換", [](Game& game) { return benchRow(game, "銀貨交換") && follow(game, {byText("交換する")}); },
         2},
        {"bench: VIP特典", [](Game& game) { return benchRow(game, "VIP特典") && follow(game, {byText("VIP3の特典")}); },
         3},
        {"bench: ジェイル購入メニュー", [](Game& game) { return benchRow(game, "ジェイル購入メニュー"); }, 2},
        {"bench: 招待コード入力",
         [](Game& game) {
             // The window's first opening on the device shows its hint, which a tap closes.
             constexpr std::string_view hint = "招待してくれた人のコードを\n入力するとプレゼントがもらえます";
             return benchRow(game, "招待コード入力") && (!game.shows(hint) || follow(game, {byText(hint)})) &&
                    typeInto(game, "タップしてコードを入力", "TV1") && follow(game, {byText("送信")});
         },
         3},
        {"bench: 友達招待",
         [](Game& game) {
             return benchRow(game, "友達招待") &&
                    follow(game, {byImage("image/ui/invite/checkbox.png"), byText("招待報酬")});
         },
         6},
        // A member long away may be taken off the list.
        {"bench: 友達招待 招待した人",
         [](Game& game) {
             return benchRow(game, "友達招待") &&
                    follow(game, {byText("招待した人"), byImage("image/ui/button/system/batu_red.png"), byText("OK")});
         },
         6},
        {"bench: メッセージ送信",
         [](Game& game) {
             if (!benchRow(game, "メッセージ送信")) return false;
             game.tap(Point{160, 170});
             game.type("こんにちは");
             game.settle();
             // The note of the sending closes at a touch.
             return follow(game, {byImage("image/ui/ok.png"), byText("送信"), byText("メッセージを送信しました")});
         },
         2},
    };
}

std::vector<Errand> questErrands() {
    constexpr std::string_view page = "クエストとメニューの窓";
    return {
        // A run skipped with a ticket costs stamina, which then comes back point by point.
        {"bench: キャンペーンのスキップ",
         [page](Game& game) {
             if (!pageRow(game, page, "キャンペーン一覧と詳細", {byText("旅立ちの森"), byText("1枚使う")}))
                 return false;
             game.wait(3000);
             game.skipTime(400);
             game.wait(2000);
             return true;
         },
         4},
        onPage("bench: キャンペーンの出撃", page, "キャンペーン一覧と詳細",
               {byText("旅立ちの森"), byImage("image/ui/button/start_camp.png")}, 2),
        onPage("bench: 試練一覧と詳細", page, "試練一覧と詳細", {byText("試練の塔 初級")}, 4),
        onPage("bench: ヘルプ", page, "ヘルプ: 招待", {}, 1),
        onPage("bench: おしらせ", page, "おしらせ", {byText("旧版へようこそ")}, 3),
        onPage("bench: 未受け取り分の再確認", page, "未受け取り分の再確認", {}, 1),
    };
}

/// The sword's detail from the inventory of the bench's heroes page, and the block of its raise pressed.
bool swordsRaise(Game& game) {
    if (!pageRow(game, "ヒーローと装備の画面", "インベントリ: 装備", {byText("風切りの刀+2")})) return false;
    game.tap(Point{266, 270});
    game.settle();
    return true;
}

std::vector<Errand> equipmentErrands() {
    constexpr std::string_view windows = "装備の窓";
    constexpr std::string_view heroes = "ヒーローと装備の画面";
    constexpr std::string_view helmet = "装備の詳細: 兜";
    return {
        onPage("bench: 素材強化", windows, "素材強化: スロット1", {byText("+"), byText("強化する")}, 3),
        // The material's recipe, its composition, and where it drops.
        {"bench: 素材の合成",
         [windows](Game& game) {
             if (!pageRow(game, windows, "素材セット: 合成あり", {byText("合成"), byName("mixRun")})) return false;
             game.tap(Point{42, 300});
             game.settle();
             return true;
         },
         4},
        onPage("bench: 素材のセット", windows, "素材セット: 弓のスロット1", {byText("セット")}, 4),
        onPage("bench: 装備する", windows, "装備する: 弓をリーネに", {}, 1),
        onPage("bench: 装備を外す", windows, "装備を外す: リーネの武器", {}, 1),
        onPage("bench: 売却", windows, "売却: 兜", {}, 4),
        onPage("bench: 昇華", windows, "昇華: 弓", {byText("昇華")}, 4),
        onPage("bench: 昇華素材合成", windows, "昇華素材合成", {byText("+"), byText("合成する")}, 3),
        onPage("bench: ヒーローの詳細", heroes, "ヒーローの詳細", {}, 4),
        onPage("bench: インベントリの拡張", heroes, "インベントリ: 装備", {byName("expandButton")}, 3),
        onPage("bench: 刀のカットイン", heroes, "インベントリ: 装備", {byText("風切りの刀+2"), byName("equipCutin")},
               2),
        onPage("bench: 刀の技", heroes, "インベントリ: 装備",
               {byText("風切りの刀+2"), byName("skillOpen"), byName("skillUp1")}, 3),
        onPage("bench: 装備の熟練度", heroes, helmet, {byText("LvUP"), byText("+"), byText("LvUP"), byText("OK")}, 2),
        // The forging's slots filled at once, and then the forging, which asks first while a material could still be
        // strengthened.
        {"bench: 装備の一括セットと鍛錬",
         [heroes, helmet](Game& game) {
             if (!pageRow(game, heroes, helmet, {byText("一括セット"), byText("はい")})) return false;
             if (!game.until([&] { return game.shows("素材をセットしました"); }, 4000)) {
                 miss("no materials set on " + game.scene());
                 return false;
             }
             game.wait(1000);
             return follow(game, {byName("forge"), byText("はい")});
         },
         2},
        // Where the sword lacks stones they are made from shards first, and then it is raised; a campaign's skip
        // before may have brought it enough, and then its window offers the raise at once.
        {"bench: 刀の昇華",
         [](Game& game) {
             if (!swordsRaise(game)) return false;
             if (!game.findName("materialMix").alive() && game.findName("evolve").alive()) {
                 game.pressName("evolve");
                 game.settle();
                 return true;
             }
             if (!follow(game, {byText("素材合成"), byText("合成する")})) return false;
             // Back on the detail with the stones it needs: its block again, and the window's raise.
             for (const Point at : {Point{266, 270}, Point{245, 355}}) {
                 game.tap(at);
                 game.settle();
             }
             return true;
         },
         2},
        {"bench: 刀の入手場所",
         [](Game& game) {
             if (!swordsRaise(game)) return false;
             return follow(game, {byText("1章 街道の峠")});
         },
         2},
        onPage("bench: 装備の鍛錬", heroes, helmet, {byText("鍛錬")}, 4),
    };
}

} // namespace

std::vector<Errand> benchErrands() {
    std::vector<Errand> all;
    for (auto part : {questErrands, menuErrands, equipmentErrands})
        for (Errand& errand : part())
            all.push_back(std::move(errand));
    return all;
}

} // namespace torva::playthrough
