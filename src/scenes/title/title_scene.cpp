/*
 * Drives the title from its first load to entering the game, with two strands side by side: the
 * master data fetch, and the login that a tap starts. The phase in steps_ joins them: callbacks
 * move it on, and play() reads it to start up, wait, offer a retry or leave. Leaving needs both
 * the logged-in phase and complete masters, whichever comes first.
 */
#include "scenes/title/title_scene.hpp"

#include "core/game_state.hpp"
#include "core/gate.hpp"
#include "core/layers.hpp"
#include "core/loading_indicator.hpp"
#include "core/scene_manager.hpp"
#include "core/settings.hpp"
#include "core/text_table.hpp"
#include "platform/keyboard.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/title/entrance.hpp"
#include "scenes/title/file_listing.hpp"
#include "scenes/title/fresh_start.hpp"
#include "scenes/title/login_steps.hpp"
#include "scenes/title/push_registration.hpp"
#include "scenes/title/requests.hpp"
#include "scenes/title/saved_state.hpp"
#include "toolkit/dialog.hpp"

namespace torva::title {

void TitleScene::init(const Record&) {
    newRect(root(), 2 * screen::width, 2 * screen::height).at(screen::center).filled(black);
    gm().fade().setColor(black);
    makeGlobalMenu(MenuMode::Del);
    loadSavedState();
    if (isSimulator()) writeFileListing();
}

void TitleScene::play() {
    const TitlePhase phase = steps_.phase();
    if (phase == TitlePhase::Start) return initFucn();
    if (phase == TitlePhase::AwaitingAppMasters || phase == TitlePhase::Over) return;
    if (phase == TitlePhase::LoggedIn && masters_.complete()) return loadingComplete();
    // A failed fetch is not raised during LoggingIn; the dialog waits until the login has left
    // that phase.
    if (phase != TitlePhase::LoggingIn && masters_.failed()) return offerMasterRetry();
    if (phase != TitlePhase::AwaitingTap) keepIndicatorUp();
}

void TitleScene::touch(const TouchEvent& event) {
    if (event.phase == TouchPhase::Began) keyboard::release();
}

/// Whichever reply it was, the title cannot go on without it. The logo's pause keeps this from spinning.
void TitleScene::onRequestDropped() {
    // Over is left alone, so a request dropped late does not pull the player back after the title
    // has ended.
    if (steps_.phase() != TitlePhase::Over) gm().setViewWhenFree("mode_logo");
}

void TitleScene::initFucn() {
    // The phase moves first, since play() would call this again for as long as it finds Start.
    steps_.moveTo(TitlePhase::AwaitingAppMasters);
    LoadMasterData(*this, std::bind_front(&TitleScene::initView, this), TransferTest::Skip);
    DB_MASTER_DATA() = Record::map();
    masters_.fetch();
    loading::stopFunc();
}

void TitleScene::initView() {
    startPushService();
    steps_.awaitTap([this](bool shown) { view_->showStartPrompt(shown); });
    view_.emplace(root(), [this] { logIn(); });
}

void TitleScene::logIn() {
    steps_.tap([this] {
        masterRetryOffered_ = false;
        requestLogin(*this, [this](const Reply& reply) { readLogin(reply); });
    });
}

void TitleScene::readLogin(const Reply& reply) {
    if (needsFreshStart(reply)) {
        // Turning back comes before the offer because its callback is logIn, which has to pass
        // through steps_.tap again.
        steps_.turnBack();
        return offerFreshStart(*this, reply, [this] { logIn(); });
    }
    if (!loggedIn(reply)) return steps_.turnBack(loginFailureText(reply));
    reportDevice();
    LoadUserData(*this, [this](const Reply& record) { readUserRecord(record); });
}

void TitleScene::readUserRecord(const Reply& reply) {
    if (const std::string refusal = userRecordRefusal(reply); !refusal.empty()) return steps_.turnBack(refusal);
    registerForPush();
    // Over stops play() at its early return, so maintenance keeps loadingComplete from being
    // reached; LoggedIn lets it wait for the masters.
    steps_.moveTo(maintenanceCheck() ? TitlePhase::Over : TitlePhase::LoggedIn);
}

void TitleScene::offerMasterRetry() {
    // The exchange sets the flag and gives its old value, so repeated calls from play() raise one
    // dialog. Retry clears it here; after closing, it stays set until the next tap in logIn.
    if (std::exchange(masterRetryOffered_, true)) return;
    loading::stopFunc();
    showAlert(*this, inPlayersLanguage("データの取得に失敗しました", "資料取得失敗"), {"リトライ", "閉じる"},
              [this](int selected) {
                  if (selected != 1) return steps_.turnBack();
                  masterRetryOffered_ = false;
                  masters_.fetch();
              });
}

void TitleScene::loadingComplete() {
    steps_.finish();
    view_->dissolve([this] { enterGame(view_->front()); });
}

} // namespace torva::title
