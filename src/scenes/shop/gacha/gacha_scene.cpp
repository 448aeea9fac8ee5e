/*
 * Runs the gacha screen from the list of logos through one gacha's detail, the confirmation, the
 * roll and its results. init reads the post and the saved badges, initFucn fills gachaList_, and
 * initView builds the layout; the list and the detail both draw into container_. A roll passes
 * from pressRoll through confirmRoll and executionRoll to showResults, and the results screen can
 * lead back to confirmRoll or load the scene again at the same gacha.
 */
#include "scenes/shop/gacha/gacha_scene.hpp"

#include "core/game_state.hpp"
#include "core/music_player.hpp"
#include "core/saved_files.hpp"
#include "core/scene_manager.hpp"
#include "platform/device.hpp"
#include "platform/keyboard.hpp"
#include "platform/tween.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/shop/gacha/detail.hpp"
#include "scenes/shop/gacha/guidance.hpp"
#include "scenes/shop/gacha/logo_row.hpp"
#include "scenes/shop/gacha/requests.hpp"
#include "scenes/shop/gacha/result_screen.hpp"
#include "scenes/shop/gacha/reveal.hpp"
#include "toolkit/cost_check.hpp"
#include "toolkit/particle.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace torva::shop::gacha {
namespace {

constexpr const char* sceneName = "mode_gacha";
constexpr const char* badgeFile = "batch_gacha";

} // namespace

void GachaScene::init(const Record& post) {
    bgm().loadPlay("sound/document/bgm/home.mp3");
    newRect(root(), 2 * screen::width, 2 * screen::height).at(screen::center).filled(black);
    background_ = newGroup(root());
    main_ = newGroup(root());
    result_ = newGroup(root());
    backScene_ = post["backScene"].text();
    gachaId_ = post["gachaId"].asInteger();
    gachaBadges_ = loadSavedRecord(badgeFile);
}

void GachaScene::touch(const TouchEvent&) {
    keyboard::release();
}

void GachaScene::final() {
    keyboard::release();
    device::setIdleTimer(true);
    preloadRevealFrames(Preload::Del);
}

// showGachaList reads gachaList_, so this reply has to be in before initView runs.
void GachaScene::initFucn() {
    requestGachaList(*this, endLoad([this](const Reply& reply) { gachaList_ = gachaListFrom(reply["gachaMasters"]); }));
}

void GachaScene::initView() {
    // The saved badges are overwritten as soon as they are shown; gachaBadges_ keeps what init
    // read, so the logos stay marked for the rest of this visit.
    if (!gachaBadges_.empty()) dataSaveSys(badgeFile, "");
    layout_ = loadUIData(main_, background_, "scene_gacha");
    layout_.rootBg().setFill(grey(0.7));
    guideView(*this);
    makeGlobalMenuUpdate();
    container_ = newGroup(layout_.group("gachaWindowGroup")).at(-175, -150);
    showGachaList();
}

void GachaScene::leave() {
    gm().setViewWhenFree(gm().knows(backScene_) ? backScene_ : "mode_home");
}

// Serves both the first showing and the way back from a detail, which is why it starts by emptying
// container_.
void GachaScene::showGachaList() {
    container_.removeChildren();
    setBackAction([this] { leave(); });
    newParticle(container_, "image/effect/W_home_bg/home_bg.json", "image/effect/W_home_bg/home_bg.png")
        .at(container_.contentToLocal(screen::center));
    // Time-limited gachas are handed to the watch before a detail can ask it whether they are
    // open.
    for (const Gacha& gacha : gachaList_)
        if (gacha.timeLimited) timeWatch_.limitGachaDetail(gacha);

    // Taking the id out makes it count once: coming back from that detail finds none and shows the
    // logos.
    const std::optional<int> asked = std::exchange(gachaId_, std::nullopt);
    if (!asked) {
        addLogoRow(newGroup(container_).named("logos"), layout_["gachaLogoGroup"].y(), gachaList_, gachaBadges_,
                   [this](const Gacha& gacha) { showGachaDetail(gacha); });
    } else if (const auto found = std::ranges::find(gachaList_, *asked, &Gacha::no); found != gachaList_.end()) {
        showGachaDetail(*found);
    } else {
        layout_.group("gachaOfferGroup").removeChildren();
    }
    // With an asked id the logos are not drawn, so the lesson must not point at them;
    // showGachaDetail has already pointed at its own button.
    guideList(*this, !asked);
    fadeContainerIn();
}

void GachaScene::showGachaDetail(const Gacha& gacha) {
    container_.find("logos").remove();
    layout_.group("gachaOfferGroup").removeChildren();
    setBackAction([this] { backToList(); });
    addGachaDetail(container_, gacha, timeWatch_.isOpen(gacha),
                   [this, gacha](const Cost& entry) { pressRoll(gacha, entry); });
    guideDetail();
    fadeContainerIn();
}

// The running fade is cancelled first, so that two tweens do not pull at the same alpha. The
// blocker covers the buttons during the 200 ms fade and goes with the other children when
// showGachaList empties the container.
void GachaScene::backToList() {
    tween::cancel(container_);
    newBlocker(container_);
    tween::to(container_,
              {.time = 200, .alpha = 0, .easing = Easing::OutBack, .onComplete = [this] { showGachaList(); }});
}

// Makes the menu anew each time, since the list's back button leaves the scene while the detail's
// returns to the list.
void GachaScene::setBackAction(Action action) {
    makeGlobalMenu("gacha", {.topHide = true, .sideHide = true, .backFunc = std::move(action)});
}

void GachaScene::fadeContainerIn() {
    tween::cancel(container_);
    tween::to(container_.withAlpha(0), {.alpha = 1, .easing = Easing::OutBack});
}

// The detail asked isOpen when it was built, but the gacha may close while it is on screen, so the
// press asks again. A closed one loads the scene afresh with an empty post, which opens on the
// list.
void GachaScene::pressRoll(const Gacha& gacha, const Cost& entry) {
    if (timeWatch_.isOpen(gacha)) return confirmRoll(gacha, offerOf(gacha, entry, gachaSteps()));
    makeNoticeWindow("時間外のガチャです");
    gm().setView(sceneName, Record::map());
}

// Comes from the roll buttons and from the results screen's next offer. The window is made even
// when the player holds too little; the guidance then depends on whether another entry could still
// be paid.
void GachaScene::confirmRoll(const Gacha& gacha, const Cost& offer) {
    const std::string message = fmt::format("{}{}個使用してガチャを回しますか？",
                                            _getMaster("item_master", offer.item)["name"].text(), offer.amount);
    const CheckWindow window = costCheckWindow(*this, offer.item, offer.amount, message,
                                               [this, gacha, offer](int) { executionRoll(gacha, offer); });
    if (spendableCount(offer.item) < offer.amount) {
        // Entries are compared at their present price, not their listed one. With 10 of an item,
        // an offer of 50 falls short, but another entry at 5 is affordable, so the lesson does not
        // give up.
        const auto affordable = [&gacha](const Cost& entry) {
            const Cost price = offerOf(gacha, entry, gachaSteps());
            return spendableCount(price.item) >= price.amount;
        };
        if (std::ranges::none_of(gacha.costs, affordable)) guideShortage(*this, window);
        return;
    }
    guideConfirmation();
    // Closed, the window must not leave its pointer over a button that has gone; until a roll has gone through, the
    // lesson points at the roll button again.
    window.onRemove(Owner(*this).bind([] {
        if (!gm().switching()) guideDetail();
    }));
}

void GachaScene::executionRoll(const Gacha& gacha, const Cost& offer) {
    // Holds an Owner instead of this, because the step may be completed after the scene has gone.
    const auto rolled = [scene = Owner(*this)] { guideRolled(scene); };
    requestRoll(*this, gacha.no, offer.rolls(), rolled, [this, gacha, offer](const Reply& reply) {
        preloadRevealFrames(Preload::Set);
        newGachaMovie(*this, reply.data(), 1, [this, gacha, offer, reply] { showResults(gacha, offer, reply.data()); });
    });
}

void GachaScene::showResults(const Gacha& gacha, const Cost& paid, const Record& reply) {
    makeGlobalMenu(MenuMode::Del);
    // Finishing loads the scene again with this post, so the player returns to the same gacha and
    // keeps the way back.
    const Record samePlace = Record::map({{"gachaId", gacha.no}, {"backScene", backScene_}});
    showResultScreen(result_, reply,
                     {.nextOffer = nextOffer(gacha, paid, reply, gachaSteps()),
                      .onShown = guideResult,
                      .onFinish = [samePlace] { gm().setView(sceneName, samePlace); },
                      .onAgain = [this, gacha](const Cost& offer) { confirmRoll(gacha, offer); }});
}

} // namespace torva::shop::gacha
