/*
 * Drives an area in a loop: wait for a press, ask the server for a step, play the movement, then
 * hand over to an item, fairy or boss event. Each event ends in `searchStage`, directly or through
 * `abandon`, which clears what was drawn and sets the buttons anew. `turn_` is the owner given to
 * requests and timers, and renewing it marks the end of a turn. Search points are paid by the
 * server; the stage takes the new count from its replies.
 */
#include "scenes/search/stage/area_stage.hpp"

#include "core/sound_player.hpp"
#include "platform/runtime.hpp"
#include "platform/tween.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/search/explorer.hpp"
#include "scenes/search/requests.hpp"
#include "scenes/search/stage/boss_fight.hpp"
#include "scenes/search/stage/finds.hpp"
#include "scenes/search/tickers.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>

namespace torva::search {
namespace {

constexpr ShakeTimes stepShake{.levelling = 150, .shrinking = 300};
constexpr double swellTime = 300;

void shakeGroup(Node group, const ShakeTimes& times) {
    constexpr Easing easing = Easing::OutSine;
    // A shake may begin before the last one is over, so its tweens are dropped before new ones
    // compete for the same rotation and scale.
    tween::cancel(group);
    tween::to(group, {.time = times.levelling, .rotation = 0, .easing = easing});
    // In a step the group levels until 150, tilts until 250, tilts the other way until 350 and is
    // level again at 550. Meanwhile it shrinks until 300 and is back to full size at 600.
    tween::to(group, {.time = 100, .delay = times.levelling, .rotation = -1.8, .easing = easing});
    tween::to(group, {.time = 100, .delay = times.levelling + 100, .rotation = 0.7, .easing = easing});
    tween::to(group, {.time = 200, .delay = times.levelling + 200, .rotation = 0, .easing = easing});
    tween::to(group, {.time = times.shrinking, .scale = 0.91, .easing = easing});
    tween::to(group, {.time = swellTime, .delay = times.shrinking, .scale = 1, .easing = easing});
}

void rushInto(Image background) {
    // The background itself owns the wait, not the stage, as `refresh` may replace the picture.
    after(background, 200, [background] {
        background.setEffect(effect::zoomBlur(0.3));
        tween::to(background, {.time = 500, .effect = 1, .easing = Easing::OutSine});
    });
}

} // namespace

void AreaStage::searchArea() {
    playStageMusic();
    visit.onMap = false;
    visit.loadLayout("scene_search_detail");
    visit.layout.group("footerGroup").insert(visit.layout["searchButtonGroup"]);
    visit.fever.spinDials(false);
    visit.fever.feverDisplay(inFever());
    makeGlobalMenu(MenuMode::Del);
    searchStage();
}

void AreaStage::searchStage() {
    // Renewed before anything is cleared, so that what the finished event left waiting does not
    // act on the rebuilt stage.
    turn_.renew();
    for (const Group group : {front(), field(), visit.layout.group("gaugeGroup")})
        group.removeChildren();
    refresh();
    setButtons(
        "image/ui/btn_search.png", [this] { searchMove(); }, "image/ui/btn_search2.png", backToMap_);
}

void AreaStage::abandon(std::string_view notice) {
    makeNotice(notice);
    searchStage();
}

void AreaStage::refresh() {
    // The blur of a step sits on the old picture, so a new one is set rather than the old one
    // restored. The points are redrawn here too, which is why an event may take them from a reply
    // and leave the display to this call.
    background_.remove();
    background_ = setImage(visit.layout.group("BGGroup"), area.background);
    visit.fever.placeParticles();
    visit.searchPointUpdate();
    visit.fever.feverGauge();
}

void AreaStage::shake(const ShakeTimes& times) const {
    for (const char* name : {"searchPartsGroup", "searchParts2Group", "pointGroup", "footerGroup"})
        shakeGroup(visit.layout[name], times);
    shakeGroup(visit.fever.gaugeGroup(), times);
    shakeGroup(visit.fever.displayGroup(), times);
}

void AreaStage::setButtons(std::string_view leftImage, Action onLeft, std::string_view rightImage, Action onRight) {
    const Group buttons = visit.layout.group("searchButtonGroup");
    // The old pair goes first, or both would lie in the same place. `enableButtons` acts on
    // whichever pair was made last.
    buttons.removeChildren();
    leftButton_ = makeGeneralButton(buttons, leftImage).at(-112, -20).onPress(std::move(onLeft));
    rightButton_ = makeGeneralButton(buttons, rightImage).at(110, -14).onPress(std::move(onRight));
}

void AreaStage::enableButtons(bool enabled) const {
    setTouchFlag(leftButton_, enabled);
    setTouchFlag(rightButton_, enabled);
}

// `onDone` is copied into the callbacks because the prompt is answered after this call has
// returned. It also runs when the refill fails, so a caller can rely on it to give its buttons
// back.
void AreaStage::offerRefill(const Action& onDone) {
    const OnReply take = [this, onDone](const Reply& reply) {
        takeRefill(reply);
        onDone();
    };
    const auto onSelect = [this, onDone, take](int selected) {
        if (selected == 1) return requestRefill(*this, area.no, take);
        // The prompt has no third button, but the answer would be understood.
        if (selected == 3) return requestThirdRefill(*this, area.no, take);
        onDone();
    };
    showAlert(*this,
              fmt::format("探索ポイントが回復していません\n{}クリスタルを使用して全回復しますか", area.refillPrice),
              {"はい", "いいえ"}, onSelect);
}

void AreaStage::takeRefill(const Reply& reply) const {
    if (reply.ok()) {
        takeSearchPoints(reply);
        // A refill restarts the wait for the next point, so the ticker has to count from the start
        // that the server now gives.
        perRun<RecoveryTicker>().countFrom(reply["search_time"]);
        visit.searchPointUpdate();
    } else if (reply["__bastion"]["error_data"].present()) {
        makeNoticeWindow("クリスタルが足りません");
    }
}

void AreaStage::searchMove() {
    // Switched off before the request, so that a second press cannot ask for another step. No
    // success path switches them back on, since the event's end replaces them. After a refill the
    // player has to press again.
    enableButtons(false);
    if (searchPoints() <= 0) return offerRefill([this] { enableButtons(true); });
    requestStep(*this, area.no, [this](const Reply& reply) { advance(reply); });
}

void AreaStage::advance(const Reply& reply) {
    if (!reply.ok()) return abandon(reply.errorText());
    rushInto(background_);
    shake(stepShake);
    sound().play("sound/document/se/search_move.mp3");
    // Waits 300 + 300 = 600, the full length of the shrink and swell. The reply is captured by
    // value because it is needed after this call has ended.
    after(*this, stepShake.shrinking + swellTime, [this, reply] { startEvent(reply); });
}

void AreaStage::startEvent(const Reply& reply) {
    // Taken before the event starts, so that the event's `refresh` already shows the reduced
    // count.
    takeSearchPoints(reply);
    switch (searchTypeOf(reply["search_type"])) {
    case SearchType::Item: return searchItem(*this);
    case SearchType::Fairy: return searchFairy(*this);
    case SearchType::Boss: return searchBoss(*this);
    }
}

} // namespace torva::search
