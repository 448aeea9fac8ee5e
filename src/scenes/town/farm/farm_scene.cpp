/*
 * Runs the farm scene from loading to harvest. The town state is fetched, `take()` turns it into
 * `farm_`, and `initView()` draws the gauge, crops, timer and button from that. A harvest updates
 * `farm_` from the reply, plays the animation, draws the view again and then loads master data and
 * state anew. `farm_` must be filled before `initView()` runs.
 */
#include "scenes/town/farm/farm_scene.hpp"

#include "base/numbers.hpp"
#include "core/game_state.hpp"
#include "core/gate.hpp"
#include "core/loaders.hpp"
#include "core/request.hpp"
#include "core/settings.hpp"
#include "core/text_table.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/common/windows/second_ticker.hpp"
#include "scenes/town/farm/crop_field.hpp"
#include "scenes/town/requests.hpp"
#include "toolkit/countdown.hpp"
#include "toolkit/gauge.hpp"
#include "toolkit/label.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>

namespace torva::town {
namespace {

constexpr int harvestedText = 6018;
constexpr const char* provisionsIcon = "image/ui/tabigate.png";
constexpr double footY = 122;

void disable(Button button) {
    button.changeEffect();
    setTouchFlag(button, false);
}

} // namespace

void FarmScene::init(const Record& post) {
    FacilityScene::init(post);
    wayBack_.read(post);
}

void FarmScene::initFucn() {
    requestTownState(*this, FarmTable::Scene, endLoad([this](const Reply& state) { take(state); }));
}

void FarmScene::take(const Reply& state) {
    farm_ = Farm::from(state["functions"], _getMaster(nameOf(FarmTable::Scene)));
}

void FarmScene::initView() {
    layout_ = loadUIData(main_, background_, "scene_farm");
    // Anchored at its foot, so the bounces of the harvest squash the house towards the ground.
    layout_.image("farm_home").anchored(anchor::bottom).moveBy(0, 50);
    makeGlobalMenu("farm", {.topHide = true, .sideHide = true, .backFunc = [this] { leave(); }});
    addStaminaGauge();
    crops_ = plantField(layout_.group("farmGroup"), farm_.crops());
    addCountUp();
    addHarvestButton();
}

// The figures are set from right to left: the limit first, then the stamina ending at the limit's
// left edge, so both may have any number of digits. Stamina above the limit, such as 120/100,
// turns yellow.
void FarmScene::addStaminaGauge() const {
    const double stamina = itemCount(ITEM_STAMINA);
    const double most = USER_DATA()["stamina_max"].number();
    const Group gauge = layout_.group("gageGroup");
    const Bounds bar = makeWipeGauge(layout_["gageMain"], gaugeShare(stamina, most)).boundsInParent();
    const auto addFigure = [&](const std::string& text, double right, Color color) {
        return newText(gauge, text, {.size = 8, .color = color}).anchored(anchor::right).at(right, 0);
    };
    const Text limit = addFigure("/" + formatNumber(most), bar.right + 46, white);
    addFigure(formatNumber(stamina), limit.boundsInParent().left, stamina > most ? rgb(255, 255, 0) : white);
    setImage(gauge, provisionsIcon).scaledBy(0.4).at(bar.left - 8, 0);
}

void FarmScene::addCountUp() const {
    const Group line = newGroup(layout_.group("farmGroup")).at(-160, footY);
    newRoundedRect(line, 180, 26, 13).filled(black.withAlpha(0.6));
    const Text time = newText(line, makeCountDownC(std::max(farm_.elapsed, 0.0)), {.size = 15, .color = white});
    time.anchored(anchor::right).at(8, 0).fitWidth(88);
    // The closure counts on its own copy of the elapsed time, adding the seconds passed at each
    // call. A negative start counts as 0. `full` is the state at drawing time, and shows "MAX" in
    // place of the time.
    everySecond(time, [time, full = farm_.full(), elapsed = std::max(farm_.elapsed, 0.0)](Timestamp passed) mutable {
        elapsed += static_cast<double>(passed);
        time.setText(full ? "MAX" : makeCountDownC(elapsed));
    });

    const Text bracket = newLabel(line, "(", 11, {12, 0});
    const Image icon = setImage(line, provisionsIcon).scaledBy(0.4).anchored(anchor::left).at(rightOf(bracket));
    // Each part is placed at the right edge of the one before, giving "(", the icon, "×" with the
    // hourly yield, and "/h)".
    newLabel(line, "/h)", 11, rightOf(newLabel(line, "×" + formatNumber(farm_.gen), 11, rightOf(icon))));
}

void FarmScene::addHarvestButton() {
    harvestButton_ = makeGeneralButton(layout_.group("farmGroup"), "image/ui/Setting_BTN.png",
                                       fmt::format("収穫　　旅糧+{}", farm_.totalProdFarm()))
                         .at(20, footY)
                         .withScale(0.8)
                         .named("harvest")
                         .onPress([this] { townFarmGet(); });
    // With nothing to harvest the button stays visible but takes no touch.
    if (!farm_.harvestable()) disable(harvestButton_);
}

// The amount is read once, so the request and the notice after the animation name the same number,
// although `harvested()` has changed `farm_` by then.
void FarmScene::townFarmGet() {
    const int amount = farm_.totalProdFarm();
    requestHarvest(*this, amount, onSuccess([this, amount](const Reply& reply) { showHarvest(reply, amount); }));
}

void FarmScene::showHarvest(const Reply& reply, int amount) {
    farm_.harvested(reply.data());
    makeGlobalMenuUpdate();
    // The view stays up during the animation, so the old button must not start a second harvest.
    disable(harvestButton_);
    playHarvest(layout_.group("farmGroup"), crops_, layout_["farm_home"], [this, amount] {
        makeNoticeWindow(getTextData(harvestedText, {amount}));
        // Shows the field as the harvest reply left it, without waiting for the requests of
        // `reload()`.
        initView();
        reload();
    });
}

// Master data comes first, since `take()` reads the farm's master table. Under maintenance the
// chain ends before the state is requested.
void FarmScene::reload() {
    LoadMasterData(*this, [this] {
        if (maintenanceCheck()) return;
        requestTownState(*this, FarmTable::Scene, onSuccess([this](const Reply& state) {
            take(state);
            initView();
        }));
    });
}

} // namespace torva::town
