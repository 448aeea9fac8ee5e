/*
 * Shows the farm's stock on its building in the hub and runs the harvest. A successful reply to
 * townFarmGet updates the plant's own copy of the farm, then the menu and the owner's callback,
 * then the read-out and the charge animation. The charge speeds up the same piece that the hub
 * keeps turning, so its last step has to restore the slow turn.
 */
#include "scenes/town/hub/fuel_plant.hpp"

#include "core/request.hpp"
#include "core/sound_player.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/common/rewards/presentation.hpp"
#include "scenes/town/requests.hpp"
#include "toolkit/image.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/text.hpp"
#include "toolkit/typewriter.hpp"

#include <fmt/format.h>

namespace torva::town {

void keepTurning(Node piece, double period, std::string_view tag) {
    // Two repeats on one piece would both drive its rotation, so the old one goes first.
    cancelRepeatMotion(piece);
    // The sign gives the direction and the size gives the time: -2160 turns the piece by -360 in
    // 2160. The turn starts from the present angle, so a change of speed makes no jump.
    repeatMotion(piece, std::abs(period), {.rotation = piece.rotation() + std::copysign(360, period)}, tag);
}

FuelPlant::FuelPlant(Group building, Node turningPiece, const Farm& farm, Action onHarvest)
    : building_(building), turningPiece_(turningPiece), farm_(farm), onHarvest_(std::move(onHarvest)) {
    townFarmDetail();
}

void FuelPlant::townFarmDetail() {
    readOut_.remove();
    readOut_ = newGroup(building_).at(0, 66);
    newText(readOut_, fmt::format("{}/{}", farm_.totalProdFarm(), farm_.total),
            {.size = 10, .color = rgb(0, 255, 255), .outline = outlineFull})
        .at(0, 12);
    setImage(readOut_, "image/ui/base_battery.png");
    // Four bars stand at -6, -2, 2 and 6, centred on the battery.
    for (int bar = 0; bar < farm_.batteryBars(); ++bar)
        newRect(readOut_, 3, 6).at(-6 + 4 * bar, 0).filled(rgb(255, 255, 0)).named("batteryBar");
}

void FuelPlant::townFarmGet() {
    // Read before the request, because harvested() sets the production to 0 and the animation
    // still needs the number.
    const int amount = farm_.totalProdFarm();
    requestHarvest(building_, amount, onSuccess([this, amount](const Reply& reply) {
                       farm_.harvested(reply.data());
                       makeGlobalMenuUpdate();
                       onHarvest_();
                       townFarmDetail();
                       playCharge(amount);
                   }));
}

void FuelPlant::playCharge(int amount) const {
    sound().play("sound/document/se/energy_charge_1.mp3");
    const Group charge = newGroup(building_);
    charge.toBack();
    const Image icon = setImage(charge, "image/ui/home_icon2.png");
    newCircle(charge, 52).filled(rgb(150, 220, 255).withAlpha(0.5));
    const Image energy = setImage(charge, "image/ui/energy.png").withScale(0.55).withEffect(effect::exposure());
    playInTurn(energy, {{.time = 150, .effect = 1}, {.time = 150, .effect = 0.7}, {.time = 150, .effect = 0.6}});

    const auto speedUp = [this, icon] {
        keepTurning(turningPiece_, 360);
        keepTurning(icon, 360);
    };
    const auto finish = [this, charge, amount] {
        charge.remove();
        // The tag is the name that TownScene::prepareBuilding passes for this building, so the
        // piece is back in the state the hub gave it.
        keepTurning(turningPiece_, slowTurn, "farm");
        showAmount(amount);
    };
    keepTurning(turningPiece_, -2160);
    keepTurning(icon, 720);
    tween::to(charge, {.time = 500, .scale = 1.3, .onComplete = speedUp});
    tween::to(charge, {.time = 500, .delay = 500, .scale = 1, .alpha = 0, .onComplete = finish});
}

void FuelPlant::showAmount(int amount) const {
    const std::string digits = std::to_string(amount);
    const Typewriter text =
        textEffect(building_, digits,
                   {.size = 20, .color = rgb(200, 255, 255), .textType = Placeholders::Letters, .animTag = "text"});
    // Moves left by 10 for each digit up to four: 3 digits start at -25, 4 or more at -35.
    text.at(5 - 10 * std::min<double>(digits.size(), 4), -50).withAlpha(0);
    tween::to(text, {.time = 350, .y = -60, .alpha = 1, .tag = "text"});
    after(text, 200, [] { sound().play("sound/document/se/result_se1.mp3"); });
    tween::to(text, {.time = 450, .delay = 350, .y = -70, .alpha = 0, .tag = "text", .onComplete = [text] {
                         text.remove();
                     }});
}

} // namespace torva::town
