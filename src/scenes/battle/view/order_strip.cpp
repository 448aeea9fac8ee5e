/*
 * Draws the order of action as a column of icons inside one group. Both public calls rebuild that
 * group from scratch; fadeIn draws first and then animates the children it finds there. The child
 * count serves as the index of the next icon, so nothing but icons may be added to the group.
 */
#include "scenes/battle/view/order_strip.hpp"

#include "platform/tween.hpp"
#include "scenes/battle/rules/display_rules.hpp"
#include "scenes/battle/rules/sequencer.hpp"
#include "scenes/battle/view/battle_hold.hpp"
#include "toolkit/image.hpp"
#include "toolkit/text.hpp"

namespace torva::battle {
namespace {

constexpr int mostIcons = 6;
/// The width of the art that the strip's scales are meant for; smaller icons are enlarged to it.
constexpr double iconArtSize = 180;

void addIcon(Group strip, const OrderEntry& entry) {
    const int before = strip.childCount();
    const bool head = before == 0;
    const Group icon = newGroup(strip).withScale(head ? 0.2 : 0.1);
    // Smaller icons are 180 * 0.1 = 18 wide and stand 20 apart: the second has `before` 1 and y
    // -45, the sixth y 35.
    icon.setPosition(head ? Point{-11.5, -73} : Point{-4.5, -65 + 20.0 * before});
    setImage(icon, orderIconPath(*entry.unit)).sized(iconArtSize, iconArtSize);
    if (entry.firstAttack)
        newText(icon, "先制", {.size = 20, .color = white, .outline = rgb(140, 0, 0)}).at(0, 60).withScale(4);
}

} // namespace

OrderStrip::OrderStrip(Group parent, Point timeLine) : icons_(newGroup(parent).at(timeLine).named("orderStrip")) {}

void OrderStrip::draw(std::span<const OrderEntry> order) const {
    icons_.removeChildren();
    // Finished entries are skipped before the count, so the head is the first unit still to act.
    for (const OrderEntry& entry : order)
        if (!entry.actionEnd && icons_.childCount() < mostIcons) addIcon(icons_, entry);
}

void OrderStrip::fadeIn(std::span<const OrderEntry> order, Done done) const {
    draw(order);
    const Gathering fades(std::move(done));
    double delay = 0;
    // The delay grows before it is used: six icons start at 20, 40 and so on to 120 ms, and the
    // last is done at 220 ms.
    for (const Node& icon : icons_.children())
        tween::from(icon,
                    {.time = 100, .delay = delay += 20, .alpha = 0, .tag = battleTag, .onComplete = fades.part()});
    fades.close();
}

} // namespace torva::battle
