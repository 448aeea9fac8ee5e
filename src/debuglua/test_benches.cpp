/*
 * Builds three developer scenes from tables that pair a caption with a function. Bench lays a
 * table out as buttons, and a press calls the function with the scene as its owner. The gacha
 * entries make up their own input, from fixed numbers or random picks among the master table's
 * characters, so no real draw comes before them. Other entries load data or switch to another
 * scene.
 */
#include "debuglua/test_benches.hpp"

#include "core/game_state.hpp"
#include "core/loaders.hpp"
#include "core/scene_manager.hpp"
#include "core/settings.hpp"
#include "core/units.hpp"
#include "debuglua/tool_page.hpp"
#include "platform/runtime.hpp"
#include "platform/tween.hpp"
#include "scenes/common/download/downloader.hpp"
#include "scenes/common/rewards/door_effect.hpp"
#include "scenes/common/rewards/item_box.hpp"
#include "scenes/common/rewards/special_reveal.hpp"
#include "scenes/common/team/team_picker.hpp"
#include "toolkit/icon.hpp"
#include "toolkit/item_info.hpp"
#include "toolkit/movieclip.hpp"
#include "toolkit/popup.hpp"
#include "toolkit/toast.hpp"

namespace torva::debuglua {
namespace {

struct Exhibit {
    std::string_view caption;
    // A plain function pointer, so an entry can be a function or a lambda without captures, and
    // the tables can be constexpr.
    void (*show)(Owner bench);
};

// Holds views, not copies: the heading and the table must outlive the scene. The factories below
// pass string literals and namespace-scope arrays, which do.
class Bench : public Scene {
public:
    Bench(std::string_view heading, std::span<const Exhibit> exhibits) : heading_(heading), exhibits_(exhibits) {}

    void init(const Record&) override {
        // Index 4 falls in row 1, column 1, so its centre is at x = centerX - 175 + 175 = centerX
        // and y = 90 + 52 = 142.
        constexpr Grid grid{.first = {screen::centerX - 175, 90}, .step = {175, 52}, .columns = 3};
        const Group page = newToolPage(root(), heading_, "画像が白いときは、ウィンドウベンチで全データを取得");
        for (int index = 0; const Exhibit& exhibit : exhibits_)
            newToolButton(page, exhibit.caption, {160, 40}, [this, exhibit] {
                exhibit.show(*this);
            }).at(grid.cell(index++));
    }

private:
    std::string_view heading_;
    std::span<const Exhibit> exhibits_;
};

/// The characters that can be won.
std::vector<int> recruits() {
    // Stays empty when the table has no rows or only protagonists, so callers must check before
    // picking from it.
    std::vector<int> numbers;
    for (const Record& row : _getMaster("chara_master").valuesByKey())
        if (!isProtagonist(row["no"].integer())) numbers.push_back(row["no"].integer());
    return numbers;
}

/// Another character stands in where the server's world has none of that number.
void reveal(Owner bench, int charaNo) {
    const std::vector<int> known = recruits();
    // With no recruits the number asked for goes on unchanged, since front() must not be called on
    // an empty vector.
    if (!known.empty() && _getMaster("chara_master", charaNo).absent()) charaNo = known.front();
    newGachaEffectSP(bench, charaNo, [] {});
}

void showMockResults() {
    constexpr int draws = 10;
    // Ten icons make two rows of five, from -120 to 120 across and at -30 and 30 down, centred on
    // the popup's origin.
    constexpr Grid grid{.first = {-120, -30}, .step = {60, 60}, .columns = 5};
    const Popup popup = makePopupWindow({.width = 340, .height = 160});
    const std::vector<int> known = recruits();
    // Without recruits the popup stays blank and no index is drawn from an empty range. Picks are
    // independent, so a character can appear more than once.
    for (int draw = 0; draw < draws && !known.empty(); ++draw) {
        const Icon icon = newIcon(popup, known[chance().index(known.size())], IconKind::Chara).at(grid.cell(draw));
        // Each icon starts 80 after the one before: the tenth waits 80 * 9 = 720 and settles at
        // 920.
        tween::from(icon, {.time = 200, .delay = 80.0 * draw, .scale = 2, .alpha = 0, .easing = Easing::OutQuad});
    }
}

void playDoor(Owner bench) {
    // showMockResults is handed over as a callback here, not called.
    newGachaEffect(bench, Record::map({{"maxRare", chance().between(1, 5)}}), showMockResults);
}

void playFrames(Owner) {
    const Popup popup = makePopupWindow({.width = 340, .height = 200});
    newAnim(popup, "image/effect/Lvup/").withScale(artScale).PlayFPS({.fps = 2});
}

/// The title opens a bench before it has logged in, so the user record may still be the empty one.
void openTeamPicker(Owner bench) {
    // The picker opens from inside the reply, so it comes up only after the load was not refused.
    LoadUserData(bench, [](const Reply& reply) {
        if (reply.refused())
            makeNotice(reply.errorText());
        else
            teamSetUp(TeamType::Quest);
    });
}

void downloadAll(Owner bench) {
    networkFileDL(bench, DownloadKind::All, [] { makeNotice("データは最新です"); });
}

void openEarlierBag(Owner) {
    // The scene is named by a string, so a build without it still compiles and the result of
    // setView() decides on the notice.
    if (!gm().setView("old.mode_bag", Record::map({{"tab", "EQUIP"}}))) makeNotice("このビルドに旧倉庫はありません");
}

// Table order is page order, left to right and then down.
constexpr Exhibit gachaExhibits[] = {
    {"ガチャ演出", playDoor},
    {"ガチャ特別演出", [](Owner bench) { reveal(bench, 14); }},
    {"ボックス演出", [](Owner) { boxopen(); }},
};

constexpr Exhibit effectExhibits[] = {
    {"キャラ獲得演出", [](Owner bench) { reveal(bench, 11); }},
    {"フレームアニメ", playFrames},
    {"インフォメーション", [](Owner) { newInfomation("インフォメーションのテスト"); }},
};

constexpr Exhibit windowExhibits[] = {
    {"チーム選択", openTeamPicker},
    {"アイテム詳細", [](Owner bench) { itemInfo(bench, ITEM_NO_DIA_FREE); }},
    {"旧倉庫", openEarlierBag},
    {"全データ取得", downloadAll},
    {"レイアウト編集", [](Owner) { gm().setView("mode_ui_setting"); }},
};

} // namespace

std::unique_ptr<Scene> newGachaBench() {
    return std::make_unique<Bench>("ガチャベンチ", gachaExhibits);
}

std::unique_ptr<Scene> newEffectBench() {
    return std::make_unique<Bench>("演出ベンチ", effectExhibits);
}

std::unique_ptr<Scene> newWindowBench() {
    return std::make_unique<Bench>("ウィンドウベンチ", windowExhibits);
}

} // namespace torva::debuglua
