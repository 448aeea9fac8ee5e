/*
 * Lets the player meet a delivery's requirements through one tab each and hand the units in. The
 * picks live in `choice_`; this class shows them and passes taps on to it. `current_` says which
 * requirement the list, the marks and the taps refer to. After a change the counts on the tabs are
 * written again, and once everything is met the pane's button leads through a question to the
 * request.
 */
#include "scenes/common/units/select_menu/delivery_job.hpp"

#include "core/game_state.hpp"
#include "core/scene_manager.hpp"
#include "core/text_table.hpp"
#include "scenes/common/units/sale_window.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/label.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"

namespace torva::select_menu {
namespace {

constexpr int handInText = 4106;
constexpr int incompleteText = 4107;
constexpr int questionText = 4108;
constexpr int dishShortText = 4114;
constexpr int titleText = 4115;
constexpr int mergedNoteText = 4116;
constexpr int autoText = 4117;
constexpr Color tan = rgb(194, 165, 133);
constexpr double tabsY = -82;

} // namespace

// Dereferences `delivery` straight away, so this job may only be made for a menu whose options
// carry one.
DeliveryJob::DeliveryJob(MenuScreen& menu)
    : MenuJob(menu), choice_(menu.options().delivery->deliveryData, USER_DATA()["dinner"], USER_DATA()["equips"]) {}

void DeliveryJob::open() {
    menu_.sortButton().setVisible(false);
    const Image craft = setImage(menu_.listGroup(), "image/ui/SideUI_Craft_S.png").at(187, 50);
    Push(craft, [] { gm().setView("mode_craft"); });
    slideIn(craft);
    addHeader();
    addTabs();
    // Without requirements there is neither a tab nor a selection frame, both of which
    // showRequirement(0) would use.
    if (tabs_.empty()) return menu_.showList(SelectList::Equip, {});
    // The tabs are built with empty count texts, which this fills.
    showCounts();
    showRequirement(0);
}

void DeliveryJob::addHeader() {
    const Group list = menu_.listGroup();
    newLabel(list, getTextData(titleText), 13, {-140, -121}, tan);
    newText(list, getTextData(mergedNoteText), {.size = 8, .color = white}).anchored(anchor::right).at(140, -119);
    setImage(list, "image/ui/Dispatch_line2.png").at(0, -110);
    makeGeneralButton(list, "image/ui/Btn_Craft2.png", getTextData(autoText), {.size = 10, .color = tan})
        .at(126, tabsY)
        .named("autoSelect")
        .onPress([this] {
            choice_.chooseAutomatically();
            showCounts();
            menu_.refresh();
        });
}

void DeliveryJob::addTabs() {
    const auto& requirements = choice_.requirements();
    const Group row = newGroup(menu_.listGroup()).at(-20, tabsY);
    for (int index = 0; index < std::ssize(requirements); ++index) {
        // Centres the tabs on the row: three stand at -60, 0 and 60.
        const Group tab = newGroup(row).at(60 * (index - (std::ssize(requirements) - 1) / 2.0), 0);
        setImage(tab, "image/ui/Team_skill_Blank2.png").sized(48, 48);
        const Icon icon =
            newIcon(tab, requirements[index].no, requirements[index].isDish() ? IconKind::Dinner : IconKind::Equip);
        tabs_.push_back({icon, newText(tab, "", {.size = 8, .color = tan, .outline = outlineFull}).at(0, 29)});
        Push(tab.named("requirement" + std::to_string(index + 1)), [this, index] { showRequirement(index); });
    }
    // Shrinks a wide row to 240 units: one of 300 is scaled by 0.8.
    if (row.width() > 240) row.setScale(240 / row.width());
    // Made last to lie over the tabs, and inside the row so that it shares their scale and
    // coordinates.
    if (!tabs_.empty()) tabFrame_ = setImage(row, "image/ui/frame_select.png").sized(50, 50);
}

void DeliveryJob::showRequirement(int index) {
    // Set before the list is shown, because isMarked and onTap judge units against it.
    current_ = index;
    // The icon's parent is the tab group; the icon's own position would be relative to that tab,
    // not to the row.
    tabFrame_.setPosition(tabs_[index].icon.parent().position());
    const auto& requirement = choice_.requirements()[index];
    menu_.showList(requirement.isDish() ? SelectList::Dinner : SelectList::Equip, requirement.candidates);
}

// Tabs and requirements share their indexes. A tab stays half transparent until met; a piece
// requirement may read "1/2", while a dish goes from "0/3" straight to "3/3".
void DeliveryJob::showCounts() const {
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        const auto& requirement = choice_.requirements()[i];
        tabs_[i].icon.setAlpha(requirement.met() ? 1 : 0.5);
        tabs_[i].count.setText(fmt::format("{}/{}", requirement.count(), requirement.needed));
    }
}

bool DeliveryJob::isMarked(const Record& unit) const {
    return choice_.requirements()[current_].holds(unit);
}

// Dishes show what is still unclaimed and not what is held, so the number falls as soon as one is
// picked.
void DeliveryJob::decorate(Group, Icon icon, const Record& unit) const {
    if (menu_.type() == SelectList::Dinner) icon.showNum(choice_.stockOf(unit));
}

void DeliveryJob::onTap(const Record& unit) {
    // Stops locked units here, with their toast, before toggle() could answer Locked.
    if (refuseIfLocked(unit)) return;
    if (choice_.toggle(current_, unit) == DeliveryChoice::Outcome::DishShort) makeNotice(getTextData(dishShortText));
    showCounts();
    // One tap can change a dish's remaining number as well as a mark, so the cells are drawn
    // again.
    menu_.redraw();
}

void DeliveryJob::onLockChanged() {
    // A unit locked in the meantime may be chosen under any tab, so all requirements are searched,
    // not just the current one.
    choice_.dropLocked();
    showCounts();
}

void DeliveryJob::addToPane(const PaneView& pane) {
    const Button button = newPaneButton(pane.foot, getTextData(handInText));
    // Completeness is read while the pane is built, so a later change of the choice shows here
    // only when the pane is built again.
    if (choice_.complete())
        button.onPress([this] { confirm(menu_, getTextData(questionText), [this] { handIn(); }); });
    else
        button.onPress([] { makeNotice(getTextData(incompleteText)); }).changeEffect();
}

void DeliveryJob::handIn() {
    // Refers to the menu's own options and not to a local, so the reply handler can still use it
    // after this method returns.
    const DeliveryOptions& delivery = *menu_.options().delivery;
    requestHandIn(menu_, {delivery.rewardKey, delivery.eventData, choice_.chosenEquips(), choice_.chosenDishes()},
                  onSuccess([this, &delivery](const Reply& reply) {
                      // Without a deliveryFunc the menu stays open. With one, the reply is passed
                      // on before the menu closes, since the function belongs to the menu's
                      // options.
                      if (!delivery.deliveryFunc) return;
                      delivery.deliveryFunc(reply);
                      menu_.close();
                  }));
}

} // namespace torva::select_menu
