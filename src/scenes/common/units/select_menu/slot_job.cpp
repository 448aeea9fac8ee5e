/*
 * Serves several kinds of list with one flow, in which `menu_.type()` picks the button's label,
 * the request and the callback. A press in the pane runs `pressSet`, then `assign`, and a
 * successful reply ends in `finish`, which calls the caller's callback and closes the menu. Taking
 * a unit out follows the same path with `noUnit`. Avatars have their own button and request, and
 * join the flow only at `finish`.
 */
#include "scenes/common/units/select_menu/slot_job.hpp"

#include "core/sound_player.hpp"
#include "core/text_table.hpp"
#include "core/units.hpp"
#include "platform/runtime.hpp"
#include "scenes/common/guide/pointer.hpp"
#include "scenes/common/guide/tutorial.hpp"
#include "scenes/common/units/owned_units.hpp"
#include "toolkit/dialog.hpp"

namespace torva::select_menu {
namespace {

constexpr int assignText = 4102;
constexpr int equipText = 4103;
constexpr int setDishText = 4104;
constexpr int swapQuestionText = 4105;
constexpr int dispatchedText = 4112;

enum class Code { SetTeamSlot = 801 };

Request teamSlotRequest(const SlotOptions& slot, int charaNo) {
    return Request{Code::SetTeamSlot}
        .number("teamNo", slot.teamNo.value_or(1))
        .number("teamIndex", slot.teamIndex)
        .number("charaNo", charaNo)
        .number("teamType", slot.teamType);
}

int setLabelOf(SelectList type) {
    return type == SelectList::Equip ? equipText : type == SelectList::Dinner ? setDishText : assignText;
}

} // namespace

Action SlotJob::unsetAction() {
    // An empty action means that there is nothing to take out, or no team to take it from.
    if (!slot().teamNo || !menu_.options().isEquip) return {};
    return [this] { assign(noUnit); };
}

bool SlotJob::isAway(const Record& away, const Record& unit) const {
    // The records are keyed by character number. Without the type check, a piece or a dish whose
    // number equals that of an absent character would count as away.
    return menu_.type() == SelectList::Chara && away[unit["no"].integer()].present();
}

bool SlotJob::isBusy(const Record& unit) const {
    return isAway(slot().dispatchChara, unit) || isAway(slot().rest_chara, unit);
}

void SlotJob::decorate(Group tile, Icon, const Record& unit) const {
    const bool dispatched = isAway(slot().dispatchChara, unit);
    if (dispatched) addCellLabel(tile, getTextData(dispatchedText));
    // The index keeps the two labels apart: a character that is both dispatched and resting gets
    // this one at 1, one that only rests gets it at 0.
    if (isAway(slot().rest_chara, unit)) addCellLabel(tile, "休憩中", dispatched ? 1 : 0);
}

void SlotJob::addToPane(const PaneView& pane) {
    if (menu_.type() == SelectList::Avatar) addAvatarButton(pane);
    // The avatar button is added before this check, so it needs neither a team number nor a
    // settable unit.
    if (!slot().teamNo || !pane.settable) return;
    newPaneButton(pane.foot, getTextData(setLabelOf(menu_.type()))).onPress([this, unit = pane.unit] {
        pressSet(unit);
        // Moves on with the press itself; it is not tied to the answer to the swap question or to
        // the server's reply.
        advanceTutorial();
    });
}

void SlotJob::addAvatarButton(const PaneView& pane) {
    // An avatar fits only the character it belongs to. `charaNo()` turns a missing number into 0,
    // so its presence is checked on the option itself.
    if (!menu_.options().charaNo || !pane.unit["chara_no"].is(charaNo())) return;
    const bool worn = pane.unit["no"].is(slot().equipAvatar);
    // One button works both ways: on the avatar being worn it sends `noUnit`, which takes it off,
    // and on another it sends that avatar's id.
    newPaneButton(pane.body, worn ? "解除" : "装備").at(0, 60).onPress([this, no = worn ? noUnit : unitId(pane.unit)] {
        requestAvatarChange(menu_, charaNo(), no, onSuccess([this](const Reply&) {
                                finish();
                                // `finish` returns without closing when no `teamSetting` is given,
                                // so the menu is closed here for that case.
                                menu_.close();
                            }));
    });
}

void SlotJob::pressSet(const Record& unit) {
    const auto set = [this, id = unitId(unit)] { assign(id); };
    // Only a piece that already has a wearer asks first; other units are assigned at once.
    if (menu_.type() == SelectList::Equip && wearerOf(unit))
        confirm(menu_, getTextData(swapQuestionText), set);
    else
        set();
}

void SlotJob::advanceTutorial() const {
    // Step 150 only loses its pointer. Step 161 is saved as 162, and the next pointer is drawn
    // from the callback of that save.
    if (tutorialState() == 150) removeTutoPointer();
    if (tutorialState() != 161) return;
    saveTutorialState(162, menu_.root().parent(), [] {
        makeTutoPointCiecle({.hole = screen::center + Point{177, 138},
                             .xScale = 2,
                             .yScale = 1,
                             .mask = "mask_r",
                             .fingerY = screen::centerY + 110,
                             .rotation = 80});
    });
}

void SlotJob::assign(int id) {
    const OnReply done = onSuccess([this, id](const Reply&) {
        // The voice belongs to putting a piece on, so taking one off with `noUnit` stays silent.
        if (menu_.type() == SelectList::Equip && id != noUnit)
            sound().play(fmt::format("sound/document/voice/9/09_Equip{}.mp3", chance().between(1, 2)));
        finish();
    });
    const int teamNo = slot().teamNo.value_or(1);
    switch (menu_.type()) {
    case SelectList::Chara: return send(menu_, teamSlotRequest(slot(), id), done);
    case SelectList::Fairy: return requestFairyFitting(menu_, charaNo(), id, done);
    case SelectList::Equip: return requestEquipFitting(menu_, charaNo(), id, slot().genre, done);
    case SelectList::Dinner: return requestDishSlot(menu_, teamNo, slot().dinnerIndex, id, done);
    // `Avatar` ends up here and sends nothing, because `addAvatarButton` makes its own request.
    default: return;
    }
}

void SlotJob::finish() const {
    const bool dish = menu_.type() == SelectList::Dinner;
    // Without the callback that matches the list's type, this does nothing and leaves the menu
    // open.
    if (dish ? !slot().dinnerSetting : !slot().teamSetting) return;
    const int teamNo = slot().teamNo.value_or(1);
    if (dish)
        slot().dinnerSetting(teamNo);
    else
        slot().teamSetting(teamNo, slot().teamType);
    menu_.close();
}

} // namespace torva::select_menu
