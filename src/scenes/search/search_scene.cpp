/*
 * Runs the exploration as two alternating views, the area map and the stage of one area, over a
 * single `Visit` that both share. `init` has to come first, because the other steps dereference
 * the visit it creates. `initView` shows the map, whose window leads to `enterArea`, and the stage
 * receives `initView` as its way back.
 */
#include "scenes/search/search_scene.hpp"

#include "core/loaders.hpp"
#include "core/music_player.hpp"
#include "core/saved_files.hpp"
#include "core/scene_manager.hpp"
#include "platform/device.hpp"
#include "platform/keyboard.hpp"
#include "platform/runtime.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/search/explorer.hpp"
#include "scenes/search/map/area_map.hpp"
#include "scenes/search/map/area_window.hpp"
#include "scenes/search/tickers.hpp"

namespace torva::search {
namespace {

constexpr std::string_view badgeFile = "batch_search";
constexpr std::string_view mapMusic = "sound/document/bgm/search_map.mp3";

} // namespace

void SearchScene::init(const Record&) {
    visit_.emplace(root());
    bgm().loadPlay(mapMusic);
    newAreaBadges_ = loadSavedRecord(badgeFile);
}

void SearchScene::touch(const TouchEvent&) {
    keyboard::release();
}

void SearchScene::final() {
    keyboard::release();
    device::setIdleTimer(true);
}

void SearchScene::initFucn() {
    loadMasterTables(*this, {"search_master", "fairy_master", "monster_master"}, endLoad());
}

void SearchScene::initView() {
    // The saved list is emptied once it is about to be shown, while the copy in memory keeps the
    // badges for later returns to the map.
    if (!newAreaBadges_.empty()) dataSaveSys(badgeFile, "");
    bgm().loadPlay(mapMusic);
    visit_->onMap = true;
    visit_->teamPower.reset();
    visit_->loadLayout("mode_search");
    visit_->layout.rootBg().setFill(grey(0.7));
    showBackButton([this] { leave(); });
    makeGlobalMenuUpdate();
    resetConsole();
    showAreaMap(visit_->bgGroup, newAreaBadges_, [this](const Area& area) { openArea(area); });
}

/// The points and the fever keep running behind the map, unseen.
void SearchScene::resetConsole() {
    visit_->fever.feverDisplay(false);
    visit_->fever.hideGauge();
    visit_->searchPointUpdate();
    for (const char* name : {"footerGroup", "pointGroup", "feverGroup"})
        visit_->layout[name].setAlpha(0);
    if (inFever()) visit_->feverSearch();
    visit_->recoverSearch();
}

void SearchScene::showBackButton(Action action) {
    makeGlobalMenu("search", {.topHide = true, .sideHide = true, .backFunc = std::move(action)});
}

void SearchScene::openArea(const Area& area) {
    // While the window is open, the back button closes it; once it has closed, the button leaves
    // the scene again.
    openAreaWindow(*visit_, area,
                   {.onShown = [this](Action close) { showBackButton(std::move(close)); },
                    .onClosed = [this] { showBackButton([this] { leave(); }); },
                    .onStart = [this, area](double teamPower) { enterArea(area, teamPower); }});
}

void SearchScene::enterArea(const Area& area, double teamPower) {
    // Set before the stage starts, because boss hits read the power from the visit; `initView`
    // clears it again.
    visit_->teamPower = teamPower;
    // Going back to the map leaves the old stage in place, since its own button is what calls
    // `initView`. It is destroyed here, when the next area is entered.
    stage_.emplace(*visit_, area, [this] { initView(); }).searchArea();
}

void SearchScene::leave() {
    perRun<RecoveryTicker>().stop();
    gm().setViewWhenFree("mode_quest");
}

} // namespace torva::search
