/*
 * Stacks up to three buttons on the left of the home and ties each to a popup or a scene.
 * addLeftColumn takes a slot only for a button that applies, so the column fills from the top
 * without gaps. The character shop is there on every call, while the offer hangs on the user data
 * and the event on its record.
 */
#include "scenes/home/left_column.hpp"

#include "core/game_state.hpp"
#include "core/scene_manager.hpp"
#include "scenes/common/global_menu/menu_badges.hpp"
#include "scenes/home/offer_popup.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/press.hpp"

#include <fmt/format.h>

namespace torva::home {
namespace {

Group nextSlot(Group column) {
    // The children are counted before the new group joins them, so the slots come at 90, 140 and
    // 190.
    const double y = 90 + 50 * column.childCount();
    return newGroup(column).at(screen::centerX - 215, y);
}

void addOfferButton(Group slot, const PurchaseOffer& offer, Action onClaimed) {
    const Image button = setImage(slot, offer.buttonImage);
    if (offer.limited) button.scaledBy(0.6).setX(-25);
    if (offer.flashes) flashing(button);
    // The handler keeps its own copy of the offer, as the one in addLeftColumn ends with the if
    // statement that made it.
    Push(button, [offer, onClaimed = std::move(onClaimed)] { openOfferPopup(offer, onClaimed); });
}

void addCharaShopButton(Group slot) {
    const Image button = setImage(slot, "image/ui/first_charashop.png").named("charaShop");
    if (badgeFileMarksNew("batch_shop")) addNewBadge(button, {50, -15});
    Push(button, [] { gm().setView("mode_shop", Record::map({{"shopType", "chara"}})); });
}

// Types 2 and 3 share the quest scene; a type outside 1 to 3 makes the press do nothing.
void openEvent(int type) {
    if (type == 1)
        gm().setView("mode_event", Record::map({{"back_scene", "mode_home"}}));
    else if (type == 2 || type == 3)
        gm().setView("mode_quest", Record::map({{"currentView", "eventStage"}, {"backScene", "mode_home"}}));
}

void addEventButton(Group slot, const Record& event) {
    setImage(slot, fmt::format("image/document/event/{}.png", event["home_img"].text()));
    // The list is counted from 1 and holds x, y and the text size, which fall back to 0, 20 and
    // 10.
    if (const Record place = event["time_pos"]; event["time_text"].present())
        newText(slot, event["time_text"].text(), {.size = place[3].number(10), .color = white, .outline = outlineFull})
            .at(place[1].number(0), place[2].number(20));
    Push(slot.named("event"), [type = event["event_type"].integer()] { openEvent(type); });
}

} // namespace

Group addLeftColumn(Group parent, const Record& event, Action onBonusClaimed) {
    const Group column = newGroup(parent);
    if (const auto offer = purchaseOfferFor(USER_DATA()))
        addOfferButton(nextSlot(column), *offer, std::move(onBonusClaimed));
    addCharaShopButton(nextSlot(column));
    if (event["home_img"].present()) addEventButton(nextSlot(column), event);
    return column;
}

} // namespace torva::home
