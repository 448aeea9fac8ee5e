/*
 * Draws the player's name, level, purse, experience, stamina and icon from `USER_DATA` into the
 * head bar's widgets. The values are read at each redraw, so new ones have to be filed before it.
 */
#include "scenes/common/global_menu/player_display.hpp"

#include "base/numbers.hpp"
#include "base/text_tools.hpp"
#include "core/game_state.hpp"
#include "core/settings.hpp"
#include "platform/runtime.hpp"

#include <fmt/format.h>

namespace torva {
namespace {

constexpr double nameWidth = 104;
constexpr double levelWidth = 20;
constexpr double countWidth = 55;
constexpr double staminaWidth = 20;
constexpr Color overfullStamina = rgb(255, 255, 0);

void showFitted(Text label, std::string_view text, double width) {
    label.setText(text);
    // A longer text may have narrowed the label before, so its proportions are restored ahead of
    // the fitting. Otherwise a short text could stay squeezed.
    label.setXScale(label.yScale());
    label.fitWidth(width);
}

} // namespace

void PlayerDisplay::showName() const {
    showFitted(name, USER_DATA()["name"].text(), nameWidth);
}

void PlayerDisplay::showIcon() const {
    // The workshop's bar has no such group.
    if (!playerIconGroup.alive()) return;
    // Without this, each redraw would lay another icon over the last.
    playerIconGroup.removeChildren();
    roundCommanderIcon(newCommanderIcon(playerIconGroup, USER_DATA(), 50));
}

void PlayerDisplay::showPurse() const {
    showFitted(coin, number_format(itemCount(ITEM_NO_COIN)), countWidth);
    // Both kinds of crystals show as one sum: 300 and 50 give 350.
    showFitted(money, number_format(itemCount(ITEM_NO_DIA_FREE) + itemCount(ITEM_NO_DIA)), countWidth);
}

void PlayerDisplay::showFigures() const {
    const Record& user = USER_DATA();
    showPurse();
    showName();
    showFitted(level, user["level"].text(), levelWidth);
    exp.setProgress(gaugeShare(user["nowExp"].number(), user["nextExp"].number()));

    const double held = itemCount(ITEM_STAMINA);
    const double max = user["stamina_max"].number();
    stamina.setProgress(gaugeShare(held, max));
    // Only a surplus is coloured: 100 of 100 stays white, 101 turns yellow.
    showFitted(staminaText.filled(held > max ? overfullStamina : white), formatNumber(held), staminaWidth);
}

PlayerDisplay& playerData() {
    return perRun<PlayerDisplay>();
}

Image newCommanderIcon(Group parent, const Record& user, double size) {
    const char* kind = user["icon_type"].number() <= 1 ? "chr" : "avatar";
    // Numbers below 1 are raised to 1, so a record with type 0 and icon 0 gets icon_chr_1.png.
    const int no = std::max(user["icon"].integer(), 1);
    return setImage(parent, fmt::format("image/document/icon/icon_{}_{}.png", kind, no)).sized(size, size);
}

void roundCommanderIcon(Image icon, double maskScale) {
    icon.setMask({.path = "image/ui/Change_mask.png", .xScale = maskScale, .yScale = maskScale});
}

} // namespace torva
