/*
 * Shows one scene at a time and carries an accepted request through to the switch. A request only
 * stores the name, post and effect; `play` then moves it on, through the plain fade or through a
 * named effect that other code draws. Both ways end in `switchScene`, which closes the old visit,
 * starts the new scene and clears the stored request. The fade's state is the shared guard: while
 * it is `Fade`, new requests, touches and system events are turned away.
 */
#include "core/scene_manager.hpp"

#include "core/layers.hpp"
#include "core/system_upcalls.hpp"
#include "platform/clock.hpp"
#include "platform/log.hpp"

#include <fmt/format.h>

namespace torva {
namespace {

constexpr int fadeSteps = 5;

} // namespace

SceneManager::SceneManager() : fade_(layers().fade) {}

void SceneManager::add(std::string_view name, Factory make) {
    factories_.insert_or_assign(std::string(name), std::move(make));
}

bool SceneManager::knows(std::string_view name) const {
    return factories_.contains(name);
}

std::vector<std::string> SceneManager::names(std::string_view prefix) const {
    std::vector<std::string> found;
    for (auto known = factories_.lower_bound(prefix); known != factories_.end() && known->first.starts_with(prefix);
         ++known)
        found.push_back(known->first);
    return found;
}

// The target must be a full scene name, because `resolve` returns it without resolving it again.
void SceneManager::alias(std::string_view name, std::string_view target) {
    aliases_.insert_or_assign(std::string(name), std::string(target));
}

bool SceneManager::inEarlierGeneration() const {
    return isEarlier(nowView_ || nextView_.empty() ? nowViewName_ : nextView_);
}

// While "old.mode_x" shows, "mode_home" becomes "old.mode_home" if that scene is known, else the
// alias of "mode_home", else stays "mode_home".
std::string SceneManager::resolve(std::string_view name) const {
    if (isEarlier(name) || !inEarlierGeneration()) return std::string(name);
    if (std::string earlier = fmt::format("{}{}", earlierPrefix, name); knows(earlier)) return earlier;
    if (const auto alias = aliases_.find(name); alias != aliases_.end()) return alias->second;
    return std::string(name);
}

bool SceneManager::setView(std::string_view name, const Record& post, std::string_view effect) {
    return request(resolve(name), post, effect);
}

bool SceneManager::setLiveView(std::string_view name, const Record& post) {
    return request(std::string(name), post, {});
}

// A refused request changes nothing. An accepted one without a post leaves `post_` as an earlier
// request set it, while `NOWVIEDATA` records the post exactly as given here.
bool SceneManager::request(std::string name, const Record& post, std::string_view effect) {
    if (fading()) return false;
    if (!knows(name)) {
        print(fmt::format("There is no scene \"{}\".", name));
        return false;
    }
    nextView_ = std::move(name);
    if (post.present()) post_ = post;
    if (!effect.empty()) fadeCase_ = effect;
    NOWVIEDATA() = {nextView_, post};
    layers().front_message.removeChildren();
    return true;
}

// One owner serves all waiting requests, so a newer one replaces the older. The name is resolved
// only once the fade is over, and an unknown name is then dropped, not retried.
void SceneManager::setViewWhenFree(std::string_view name, const Record& post) {
    waitingRequest_.renew();
    if (!fading()) {
        setView(name, post);
        return;
    }
    after(waitingRequest_, 0, [this, name = std::string(name), post] { setViewWhenFree(name, post); });
}

bool SceneManager::followLink(std::string_view link, const Record& post) {
    return request(fmt::format("mode_{}", link), post, {});
}

Owner SceneManager::visit() const {
    return nowView_ ? Owner(*nowView_) : Owner();
}

Group SceneManager::visitRoot() const {
    return nowView_ ? nowView_->root_ : Group();
}

bool SceneManager::switching() const {
    return !nextView_.empty() || fade_.cased() != Fade::State::Stop;
}

void SceneManager::play() {
    if (fadeCase_.empty()) fade_.fadePlay();
    if (nowView_) nowView_->play();
    if (!nextView_.empty()) advancePendingSwitch();
    // This comes after the pending switch has been advanced, which needs to see `Complete` at full
    // opacity; stopping the fade earlier would hide that moment from it.
    if (fadeCase_.empty() && fade_.cased() == Fade::State::Complete) {
        fade_.fadeOn();
        fade_.fadeStop();
    }
}

void SceneManager::advancePendingSwitch() {
    layers().status_view.removeChildren();
    if (!fadeCase_.empty()) {
        // A request can come on the very frame on which a fade completes; nothing else would end that fade.
        if (fade_.cased() == Fade::State::Complete) fade_.fadeStop();
        if (fade_.cased() == Fade::State::Stop) startEffect();
    } else if (fade_.cased() == Fade::State::Complete && fade_.opacity() > 0) {
        switchScene();
        fade_.setFade(1, 0, fadeSteps);
    } else {
        fade_.setFade(0, 1, fadeSteps);
    }
}

void SceneManager::startEffect() {
    layers().scene_move_effect.removeChildren();
    // Marks the fade as running although the effect does the drawing, so that requests and touches
    // are refused meanwhile.
    fade_.cased_ = Fade::State::Fade;
    // The end of an effect may come after the next switch has begun, whose fade it must leave alone.
    const auto finish = [this] {
        if (nextView_.empty() && fade_.opacity() == 0) fade_.fadeStop();
    };
    const Transition transition{.name = fadeCase_, .switchScene = [this] { switchScene(); }, .finish = finish};
    // With no effect started nobody would call `switchScene`, so it is done here.
    if (!upcalls<SceneEffects>().startTransition(transition)) switchScene();
}

void SceneManager::switchScene() {
    if (nextView_.empty()) return;
    if (nowView_) {
        layers().front_blur.removeChildren();
        layers().now_front.removeChildren();
        endVisit();
    }
    nowViewName_ = nextView_;
    print(fmt::format("scene: {}", nowViewName_));
    const bool earlier = isEarlier(nowViewName_);
    screen::setSize(earlier ? screen::portrait : screen::landscape);
    // `earlierShows_` starts false, so a first scene of the live generation causes no call, and a
    // first "old." scene does.
    if (earlier != std::exchange(earlierShows_, earlier)) upcalls<GenerationUpcalls>().switched(earlier);
    nowView_ = factories_.at(nowViewName_)();
    nowView_->root_ = newGroup(layers().camera);
    nowView_->init(Record(post_));

    // The post is reset so that the next request cannot inherit it, and an empty `fadeCase_` lets
    // `play` step the plain fade again.
    post_ = Record::map();
    fadeCase_.clear();
    nextView_.clear();
}

// `final` runs first, while the scene still has its group and its owner. The object is handed over
// for later release, and `nowView_` is null from then on.
void SceneManager::endVisit() {
    nowView_->final();
    nowView_->root_.remove();
    nowView_->visit_.end();
    Runtime::current().releaseLater(std::exchange(nowView_, nullptr));
    Runtime::current().collectGarbage();
    nowViewName_.clear();
}

void SceneManager::touch(const TouchEvent& event) {
    if (fading() || !nowView_) return;
    nowView_->touch(event);
    if (event.phase == TouchPhase::Began) upcalls<SceneEffects>().showTapParticles(event.position);
}

void SceneManager::onSystem(SystemEvent event) {
    if (!fading() && nowView_) nowView_->onSystem(event);
}

void SceneManager::final() {
    if (nowView_) endVisit();
    layers().camera.removeChildren();
    layers().fade.removeChildren();
}

SceneManager& gm() {
    return perRun<SceneManager>();
}

ViewRequest& NOWVIEDATA() {
    return perRun<ViewRequest>();
}

} // namespace torva
