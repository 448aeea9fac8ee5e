#include "old/home/title/title_scene.hpp"

#include "base/utf8.hpp"
#include "core/game_state.hpp"
#include "core/gate.hpp"
#include "core/layers.hpp"
#include "core/loaders.hpp"
#include "core/loading_indicator.hpp"
#include "core/music_player.hpp"
#include "core/scene_manager.hpp"
#include "old/common/data/local_database.hpp"
#include "old/common/data/master_aliases.hpp"
#include "old/common/frame/bottom_menu.hpp"
#include "old/common/frame/frame.hpp"
#include "old/common/frame/head_bar.hpp"
#include "old/common/frame/scene_exit.hpp"
#include "old/home/hub/idle_reward.hpp"
#include "old/home/parts/scene_links.hpp"
#include "old/home/requests.hpp"
#include "old/home/rules/routing.hpp"
#include "platform/device.hpp"
#include "platform/tween.hpp"
#include "scenes/common/download/downloader.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/title/file_listing.hpp"
#include "scenes/title/fresh_start.hpp"
#include "scenes/title/login_steps.hpp"
#include "scenes/title/push_registration.hpp"
#include "scenes/title/saved_state.hpp"
#include "toolkit/preload.hpp"

#include <fmt/format.h>

namespace torva::old::home {

namespace {
void readyHome() {
    // The secretary's frames are in before the home stands, and the wait for the idle reward runs from here.
    if (const Record favorite = USER_DATA()["favorite_pid"]; favorite.present())
        preloadTexture(Preload::Set, fmt::format("image/document/live2d/{}/", utf8::slice(favorite.text(), 1, 3)),
                       {.subfolders = {"standby"}});
    armIdleReward();
}

} // namespace

std::vector<MasterSet> earlierMasterSets() {
    return {
        {.tables = {"skills"}},
        {.tables = {"buffs"}},
        {.tables = {"user_lvs", "roles", "role_resources", "role_infos"}},
        {.tables = {"monsters", "equips", "items"}},
    };
}

TitleScene::TitleScene() : masters_(*this, earlierMasterSets()) {}

void TitleScene::init(const Record&) {
    bgm().loadPlay("sound/document/bgm/title.wav");
    // As the live title does: from here on a plain switch fades through black, not through the logo's white, which
    // would stand between the bars of the next scene until it has drawn.
    gm().fade().setColor(black);
    makeGlobalMenu(MenuMode::Del);
    // The home's head bar and bottom menu outlive their scene; the title, reached from the other menu, has neither.
    removeHeadBar();
    removeBottomMenu();
    title::loadSavedState();
    if (device::isSimulator()) title::writeFileListing();
}

void TitleScene::play() {
    if (steps_.phase() == title::TitlePhase::Start) return initFucn();
    if (steps_.phase() != title::TitlePhase::LoggingIn) return;
    if (userLoaded_ && masters_.complete()) return loadingComplete();
    // A set that came back without its tables is asked for again.
    if (masters_.failed()) masters_.fetch();
    title::keepIndicatorUp();
}

void TitleScene::touch(const TouchEvent& event) {
    releaseOnTouch(event);
}

void TitleScene::onRequestDropped() {
    if (steps_.phase() != title::TitlePhase::Over) gm().setViewWhenFree("mode_logo");
}

void TitleScene::final() {
    tween::cancel(logoTransTag);
}

void TitleScene::initFucn() {
    steps_.moveTo(title::TitlePhase::AwaitingAppMasters);
    // A damaged identifier would hear that its account has moved away; its login tells the player what happened.
    const TransferTest test = title::deviceIdentifierLost() ? TransferTest::Skip : TransferTest::Run;
    LoadMasterData(
        *this,
        [this] {
            title::startPushService();
            initView();
        },
        test);
    DB_MASTER_DATA() = Record::map();
    masters_.fetch();
    loading::stopFunc();
}

void TitleScene::initView() {
    steps_.awaitTap([this](bool shown) { view_->showStartPrompt(shown); });
    view_.emplace(root(), [this] { logIn(); });
}

void TitleScene::logIn() {
    steps_.tap([this] {
        userLoaded_ = false;
        requestLogin(*this, [this](const Reply& reply) { readLogin(reply); });
    });
}

void TitleScene::readLogin(const Reply& reply) {
    if (title::needsFreshStart(reply)) {
        steps_.turnBack();
        return title::offerFreshStart(*this, reply, [this] { logIn(); });
    }
    if (!loggedIn(reply)) return steps_.turnBack(title::loginFailureText(reply));
    reportDevice();
    loading::playFunc();
    LoadUserData(*this, [this](const Reply& record) { readUserRecord(record); });
}

void TitleScene::readUserRecord(const Reply& reply) {
    if (const std::string refusal = title::userRecordRefusal(reply); !refusal.empty()) return steps_.turnBack(refusal);
    title::registerForPush(reportPushPlayer);
    if (maintenanceCheck()) return steps_.finish();
    prepareLocalDatabase(*this, [this] {
        shareEarlierMasters();
        userLoaded_ = true;
    });
}

void TitleScene::loadingComplete() {
    steps_.finish();
    view_->dissolve([this] { route(); });
}

void TitleScene::route() const {
    const Route route =
        routeFor(USER_DATA()["tutorialState"].present() ? std::optional<int>(USER_DATA()["tutorialState"].integer())
                                                        : std::nullopt);
    const std::string scene = earlierSceneFor(route.scene);
    if (route.downloads == Downloads::None) return gm().setViewWhenFree(scene);
    // The tutorial's group holds every file that the earlier tutorial shows.
    const bool finished = route.downloads == Downloads::All;
    networkFileDL(*this, finished ? DownloadKind::All : DownloadKind::Tutorial, [scene, finished] {
        if (finished) readyHome();
        gm().setViewWhenFree(scene);
    });
}

} // namespace torva::old::home
