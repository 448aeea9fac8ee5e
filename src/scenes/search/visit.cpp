/*
 * Sets up the display groups of a visit and ties them to the tickers, which belong to the run and
 * may outlast it. What the tickers call back is bound to `mainGroup`. A reply that begins a fever
 * passes through `takeFever` to `enterFever`, and the ticker leads back to `showFeverEnd`.
 */
#include "scenes/search/visit.hpp"

#include "core/layers.hpp"
#include "core/music_player.hpp"
#include "platform/runtime.hpp"
#include "scenes/search/explorer.hpp"
#include "scenes/search/point_row.hpp"
#include "scenes/search/tickers.hpp"

namespace torva::search {
namespace {

constexpr double mapPointRowY = 296;

} // namespace

// `fever` is built from `layout`, so `layout` must stay declared before it in the class: members
// are initialised in the order of declaration.
Visit::Visit(Group gameGroup)
    : bgGroup(newGroup(gameGroup)), mainGroup(newGroup(gameGroup)),
      searchGroup(newGroup(layers().front_ui).at(screen::centerX - 180, screen::centerY)),
      fever(newGroup(gameGroup), layout) {
    newRect(gameGroup, 2 * screen::width, 2 * screen::height).at(screen::center).filled(black).toBack();
    // `searchGroup` hangs under the front layer, not under `gameGroup`, so it has to be removed by
    // hand along with it.
    gameGroup.onRemove([front = searchGroup] { front.remove(); });
}

void Visit::searchPointUpdate() const {
    PointRow row{.points = searchPoints(), .teamPower = teamPower};
    if (onMap) row.y = mapPointRowY;
    drawPointRow(layout.group("pointGroup"), row);
}

void Visit::recoverSearch() {
    perRun<RecoveryTicker>().start(Owner(mainGroup).bind([this] { searchPointUpdate(); }));
}

void Visit::feverSearch() {
    const Owner view = mainGroup;
    perRun<FeverTicker>().start({.onTick = view.bind([this](double left) { fever.showCountdown(left); }),
                                 .onEnd = view.bind([this] { showFeverEnd(); })});
}

void Visit::takeFever(const Reply& reply) {
    if (reply["fevertime"].present()) enterFever();
    takeFeverCharge(reply);
    // Drawn last, after the reply's charge has been taken, so that the gauge shows the new state.
    fever.feverGauge();
}

void Visit::enterFever() {
    // Must come before `playStageMusic`, which picks its track by `inFever`.
    setFever(true);
    feverSearch();
    playStageMusic();
    fever.feverDisplay(true);
    fever.placeParticles();
}

void Visit::showFeverEnd() {
    fever.feverGauge();
    fever.feverDisplay(false);
    bgm().loadPlay("sound/document/bgm/bgm_search.mp3");
}

void playStageMusic() {
    bgm().loadPlay(inFever() ? "sound/document/bgm/battle_normal_hispeed.mp3" : "sound/document/bgm/battle_normal.mp3");
}

} // namespace torva::search
