/*
 * Lets the player pick a character for a team slot, or clear the slot. `openSlotChooser` prepares
 * the list and its captions, and on each selection builds the actions that are allowed for that
 * entry. `offerPlaceActions` turns them into a button, or runs one directly on a repeated tap.
 * Either way the choice goes through `choose`, which closes the picker and reports the result.
 */
#include "scenes/common/team/slot_chooser.hpp"

#include "core/game_state.hpp"
#include "scenes/common/team/team_requests.hpp"
#include "scenes/common/units/unit_panels.hpp"
#include "toolkit/press.hpp"

namespace torva {

Button offerPlaceActions(const PickerSelection& selection, const PlaceActions& actions) {
    const Group options = selection.uiData.optionGroup;
    // Each selection brings its own button, so the former one has to go first.
    options.removeChildren();
    const Button button =
        makeGeneralButton(options, "image/ui/btn_buy1.png", selection.nowEquip ? "解除" : actions.setLabel);
    if (selection.nowEquip) {
        button.onPress(actions.takeOut);
        if (selection.sameFlag) actions.takeOut();
    } else if (actions.set) {
        button.onPress([set = actions.set] { set(Confirmation::Button); });
        if (selection.sameFlag) actions.set(Confirmation::SecondTap);
    } else {
        button.changeEffect();
        touchOff(button);
    }
    return button;
}

void openSlotChooser(Owner owner, const TeamModel& team, int slot, SlotChooserOptions options) {
    PickerOptions list{.baseScale = 340, .equipData = team.member(slot), .equipText = "編成中"};
    // Filled for dispatch teams only. Resting characters are captioned as well but stay out of
    // this record, so they can still be set.
    Record barred;
    if (options.mindsDuties && team.address().type == TeamType::Dispatch) {
        list.limitList = barred = team.dispatchedCharas();
        list.limitText = "派遣中";
    } else if (options.mindsDuties && team.address().type == TeamType::GvgRaid) {
        list.limitList = team.restingCharas();
        list.limitText = "休憩中";
    }
    list.pushFunc = owner.bind([owner, barred, options = std::move(options)](const PickerSelection& selection) {
        const auto choose = [picker = selection.picker, onChosen = options.onChosen, owner](int no, Confirmation how) {
            // The picker closes before `onChosen` runs, so a window opened by that callback does
            // not meet the picker still open.
            picker.endFunc();
            owner.bind(onChosen)(no, how);
        };
        const Record no = selection.record["no"];
        PlaceActions actions{.setLabel = "編成", .takeOut = [choose] { choose(nobody, Confirmation::Button); }};
        // For a barred character `set` stays empty, which greys the button and makes a second tap
        // do nothing.
        if (barred[no.text()].absent()) actions.set = [choose, no](Confirmation how) { choose(no.integer(), how); };
        makeCharaStatus(selection.pane, selection.record, {.defaultInfo = {PanelSection::Status, PanelSection::Skill}});
        const Button button = offerPlaceActions(selection, actions);
        // On a second tap the action may already have closed the picker, so its button is not
        // announced.
        if (options.onOffered && !selection.sameFlag) options.onOffered(button);
    });
    itemSelectMenu(IconKind::Chara, ListKind::Chara, team.outsiders(USER_DATA()["charas"]), std::move(list))
        .uiData()
        .listGroup.moveBy(40, 0);
}

} // namespace torva
