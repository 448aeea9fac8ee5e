/*
 * Runs a scene's load as a state machine that play() reads on each call. Replies and the retry
 * dialog only change phase_, and the next play() acts on it, so the view is built from play() and
 * not inside a reply handler. The usual path is Start, Waiting, Ready, Live; a failure leads to
 * Failed, and a retry from there back to Start.
 */
#include "scenes/common/loading_scene.hpp"

#include "core/gate.hpp"
#include "core/loaders.hpp"
#include "core/loading_indicator.hpp"
#include "core/scene_manager.hpp"
#include "core/text_table.hpp"
#include "toolkit/dialog.hpp"

namespace torva {
namespace {

constexpr int backText = 10025;
constexpr int maintenanceText = 600003;

} // namespace

void LoadingScene::play() {
    switch (phase_) {
    case Phase::Start: startLoad(); break;
    case Phase::Ready:
        loading::stopFunc();
        // Set before initView, so that viewStands() is already true while the view is being built.
        phase_ = Phase::Live;
        initView();
        break;
    case Phase::Live: playView(); break;
    case Phase::Waiting:
    case Phase::Failed: break;
    }
}

void LoadingScene::startLoad() {
    // Has to come first: loaded() counts only while waiting, and the default initFucn calls it at
    // once.
    phase_ = Phase::Waiting;
    LoadMasterData(*this, [this] {
        if (!maintenanceCheck() && order_ == FirstRequest::AfterGate) initFucn();
    });
    if (order_ == FirstRequest::BesideGate) initFucn();
}

void LoadingScene::loaded() {
    if (phase_ == Phase::Waiting) phase_ = Phase::Ready;
}

void LoadingScene::loadFailed(const Reply& reply) {
    offerRetry(reply.errorText());
}

void LoadingScene::onRequestDropped() {
    offerRetry(getTextData(maintenanceText));
}

void LoadingScene::offerRetry(std::string_view message) {
    // Several requests may fail in one load; the first moves the phase on, so only one alert
    // opens.
    if (phase_ != Phase::Waiting) return;
    phase_ = Phase::Failed;
    loading::stopFunc();
    showAlert(*this, message, {"リトライ", getTextData(backText)}, [this](int selected) {
        // The first button, retry, counts as 1; the next play() then starts the whole load again,
        // master data included.
        if (selected == 1)
            phase_ = Phase::Start;
        else
            leave();
    });
}

void LoadingScene::leave() {
    gm().setViewWhenFree(gm().nowViewName() == "mode_home" ? "mode_title" : "mode_home");
}

OnReply LoadingScene::endLoad(OnReply read) {
    return [this, read = std::move(read)](const Reply& reply) {
        if (!reply.ok()) return loadFailed(reply);
        if (read) read(reply);
        // Follows `read`, so the data is in place before the view is built. If `read` has called
        // loadFailed, the phase is Failed and this does nothing.
        loaded();
    };
}

} // namespace torva
