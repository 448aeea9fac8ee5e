/*
 * Adds a single bench row that opens a second list with the campaign and ordeal windows, help,
 * stamps, tips, news, options and tutorial flags. Each entry calls a small opener that supplies
 * what a calling scene would: an owner, a group to stand in, sample records and a way back. The
 * campaign list hands the chosen record to the detail window, with a mode that follows the list's
 * source.
 */
#include "old/common/exhibits/quest_and_menu_exhibits.hpp"

#include "core/layers.hpp"
#include "old/common/battle_stamps.hpp"
#include "old/common/bench.hpp"
#include "old/common/campaign/campaign_detail.hpp"
#include "old/common/campaign/campaign_list.hpp"
#include "old/common/frame/popup.hpp"
#include "old/common/frame/tutorial_router.hpp"
#include "old/common/global_views/help_view.hpp"
#include "old/common/global_views/news_window.hpp"
#include "old/common/global_views/option_window.hpp"
#include "old/common/global_views/tips_balloon.hpp"
#include "toolkit/button.hpp"
#include "toolkit/debug_text.hpp"
#include "toolkit/press.hpp"
#include "toolkit/scroll_view.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>

namespace torva::old {
namespace {

/// The group of the scene that shows: the bench's, which the windows stand in as they would in a caller's.
Group benchGroup() {
    // The last child of the camera layer is taken as the current scene. With no scene there, the
    // windows go to now_front instead.
    const std::vector<Node> scenes = layers().camera.children();
    return scenes.empty() ? layers().now_front : asGroup(scenes.back());
}

/// The screen that a calling scene would give the windows: a ground that swallows, and their layer over it.
Group newWindowGround() {
    const Group ground = newGroup(benchGroup());
    const Size shape = screen::size();
    // The rectangle is placed by its centre, hence the halves. It is the first child, and what the
    // caller adds later follows it.
    touchOff(newRect(ground, shape.width, shape.height).at(shape.width / 2, shape.height / 2).filled(rgb(16, 22, 33)));
    return ground;
}

void openDetail(Owner bench, const Record& entry, DetailMode mode) {
    // The way back does nothing here, because the detail stands in the bench's group and a list
    // that opened it still has its own ground.
    makeCampainDetailWindow(bench, benchGroup(), entry, {.db = mode, .backFunc = [] {}});
}

void showCampaignList(Owner bench, CampaignSource source) {
    // Only OrdealMasters leads to the ordeal detail; every other source gets the campaign one.
    const DetailMode mode = source == CampaignSource::OrdealMasters ? DetailMode::Ordeal : DetailMode::Campaign;
    const Group ground = newWindowGround();
    makeCampainListWindow(
        bench, ground,
        {.db = source,
         .title = source == CampaignSource::OrdealMasters ? "試練" : "クエスト",
         .backFunc = [ground] { ground.remove(); }},
        [bench, mode](const CampaignSelection& chosen) { openDetail(bench, chosen.selectData, mode); });
}

void showStamps(Owner) {
    const Group layer = newWindowGround();
    newStampButton(layer, [layer](const std::string& name) { drawStamp(layer, Point{160, 240}, name); });
    int wave = 0;
    makeRectButton(layer, "ウェーブ", {.width = 90, .height = 28}).at(60, 300).onPress([wave]() mutable {
        // The counter is raised before the remainder is taken, so the waves run 2, 3, 4, 1 and
        // then repeat, always within 1 to 4. The handler owns its copy of the counter, which
        // starts anew with each opening.
        waveStartEffect(++wave % 4 + 1);
    });
    makeRectButton(layer, "閉じる", {.width = 90, .height = 28}).at(60, 340).onPress([layer] {
        // The stamp window has its own closing call, made while the layer still exists.
        closeStampWindow();
        layer.remove();
    });
}

void showDebugLines(Owner) {
    // Static, so the numbers run on between openings: the first adds events 1 to 3, the second 4
    // to 6, and new lines can be told from old ones.
    static int calls = 0;
    for (int n = 0; n < 3; ++n)
        tarsel_drawText(fmt::format("store event {}", ++calls));
    makeNotice("デバッグ表示に3行足しました");
}

void showTips(Owner) {
    makeTips(layers().now_front, Record::list({"出撃前に装備を確認しよう。", "★3つでクリアするとスキップできます。",
                                               "ナビをタップすると話しかけてくれます。"}));
    // No handle to the tips is kept; a tap on the cover calls makeTips again for the same layer
    // with an empty list.
    frontRect([] { makeTips(layers().now_front, Record::list()); });
}

void showRouterFlags(Owner bench) {
    const TutorialDisplay flags = checkTutorial(bench, {}, RouterMode::Param);
    makeNotice(fmt::format("header {} footer {} map {}", flags.header, flags.footer, flags.mapView));
}

/// The windows of the page, each opened with the server's data or a sample.
const std::vector<bench::Exhibit>& pageExhibits() {
    // Built at the first call and kept, so the returned reference stays valid for handlers that
    // outlive the page's opening.
    static const std::vector<bench::Exhibit> exhibits{
        {"キャンペーン一覧と詳細", [](Owner bench) { showCampaignList(bench, CampaignSource::MainCampaign); }},
        {"試練一覧と詳細", [](Owner bench) { showCampaignList(bench, CampaignSource::OrdealMasters); }},
        {"キャンペーン詳細: 準備の断り",
         [](Owner bench) {
             openDetail(bench, Record::map({{"no", 99}}), DetailMode::Campaign);
         }},
        {"ヘルプ: 招待", [](Owner) { makeHelpView("invite"); }},
        {"ヘルプ: 一枚の本文", [](Owner) { makeHelpView("campaign"); }},
        {"スタンプとウェーブ", showStamps},
        {"デバッグ表示", showDebugLines},
        {"ナビとヒント", showTips},
        {"おしらせ", [](Owner bench) { makeInfomationWindow(bench, {.force = true}); }},
        {"オプション", [](Owner) { makeOptionWindow(); }},
        {"未受け取り分の再確認", [](Owner bench) { ipaRecheck(bench); }},
        {"イベントストーリー",
         [](Owner bench) {
             checkExistEventADV(bench, "winterEvent", [] { makeNotice("イベントストーリーは再生済みです"); });
         }},
        {"チュートリアル案内の表示", showRouterFlags},
    };
    return exhibits;
}

/// One bench row for all of them, so that the bench's own list stays short.
void showPage(Owner bench) {
    // The qualifier matters: it reaches the bench's function of the same name, which takes the
    // list as well.
    bench::showPage(bench, pageExhibits());
}

} // namespace

void addQuestAndMenuExhibits() {
    bench::add("クエストとメニューの窓", showPage);
}

} // namespace torva::old
