/*
 * Opens the pickers that change a member's equipment, booster or avatar. Each open function builds
 * a Fitting from the member's number, the request to send and the action to run afterwards, then
 * opens a select menu whose push handler shows the chosen thing and calls offer. From there a
 * button or second tap leads to change, which sends the request and, once it succeeds, closes the
 * picker and reports back. Taking a thing off follows the same path with `noUnit` as the id.
 */
#include "scenes/team/fitting.hpp"

#include "core/game_state.hpp"
#include "core/sound_player.hpp"
#include "core/units.hpp"
#include "platform/runtime.hpp"
#include "scenes/common/guide/pointer.hpp"
#include "scenes/common/guide/tutorial.hpp"
#include "scenes/common/team/slot_chooser.hpp"
#include "scenes/common/team/team_editor.hpp"
#include "scenes/common/units/unit_panels.hpp"
#include "scenes/common/units/unit_requests.hpp"
#include "scenes/team/rules/wardrobe.hpp"
#include "toolkit/dialog.hpp"

namespace torva::team {
namespace {

using enum PanelSection;

/// One kind of thing being changed on one member.
struct Fitting {
    Owner owner;
    int charaNo = 0;
    Action onChanged;
    /// Gets the thing's id, or `noUnit`.
    std::function<void(int id, OnReply)> request;
    // Off for avatars, which change without voice or effect.
    bool sounds = true;

    void change(UnitPicker picker, int id) const {
        // Captures copies of the Fitting and the picker, as the reply comes after this call has
        // returned. Taking a thing off stays silent.
        const auto changed = [*this, picker, id](const Reply&) {
            if (sounds && id != noUnit) playFittingSounds();
            // Closed before onChanged runs, since that action may rebuild the screen on which the
            // picker was opened.
            picker.endFunc();
            if (onChanged) onChanged();
        };
        request(id, onSuccess(changed));
    }

    /// The button asks before it takes a thing from another member; a second tap does not.
    void offer(const PickerSelection& selection, int id, std::optional<int> wearer) const {
        const UnitPicker picker = selection.picker;
        // Without a wearer there is nobody to ask about, so the change is sent at once. With one,
        // the button first shows that member's name in a question, and only a yes sends the
        // request.
        const auto fit = [*this, picker, id, wearer](Confirmation how) {
            if (how == Confirmation::SecondTap || !wearer) return change(picker, id);
            confirm(picker, _getMaster("chara_master", *wearer)["name"].text() + "が装備していますが付け替えますか？",
                    [*this, picker, id] { change(picker, id); });
        };
        offerPlaceActions(selection,
                          {.setLabel = "装備", .set = fit, .takeOut = [*this, picker] { change(picker, noUnit); }});
    }

    void playFittingSounds() const {
        playMemberVoice(charaNo, "Equip" + std::to_string(chance().between(1, 2)));
        sound().play("sound/document/se/se_equip.mp3");
    }
};

// Hole and finger are placed from the screen's centre and not from the button itself, so these
// numbers have to be adjusted by hand whenever the button moves.
void pointAtFitButton() {
    makeTutoPointCiecle({.hole = screen::center + Point{34, 135},
                         .xScale = 1.65,
                         .yScale = 0.6,
                         .mask = "mask_r",
                         .fingerX = screen::centerX + 81,
                         .fingerY = screen::centerY + 105,
                         .rotation = -90,
                         .flip = FingerFlip::Horizontal});
}

} // namespace

void openEquipFitting(Owner owner, const Record& member, int slot, Action onChanged) {
    const int charaNo = member["no"].integer();
    // The request runs under the application and not under `owner`, so that its reply can end the
    // tutorial step even when the view has closed in the meantime. The owner is handed on beside
    // the reply handler.
    const Fitting fitting{owner, charaNo, std::move(onChanged), [owner, charaNo, slot](int eid, OnReply onReply) {
                              requestEquipInSlot(Owner::application(), charaNo, slot, eid,
                                                 endingTutorialStep(TutorialStep::Equip, owner, std::move(onReply)));
                          }};
    // The status is drawn and the actions are offered before the tutorial points at the fit
    // button.
    const auto show = [fitting](const PickerSelection& selection) {
        makeEquipStatus(selection.pane, selection.record, {.defaultInfo = {Status, EquipSkill, Gem, PassiveSkill}});
        fitting.offer(selection, selection.record["eid"].integer(), wearerOf(selection.record));
        if (atTutorialStep(TutorialStep::Equip)) pointAtFitButton();
    };
    itemSelectMenu(IconKind::Equip, ListKind::Equip, equipCandidates(USER_DATA()["equips"], member, slot),
                   {.pushFunc = show,
                    .offset = -20,
                    .baseScale = 330,
                    .equipData = wornInSlot(member, slot),
                    .equipText = "装備中",
                    .showLimit = true});
}

void openBoosterFitting(Owner owner, const Record& member, Action onChanged) {
    const int charaNo = member["no"].integer();
    const Fitting fitting{owner, charaNo, std::move(onChanged), [owner, charaNo](int fid, OnReply onReply) {
                              requestFairyFitting(owner, charaNo, fid, std::move(onReply));
                          }};
    const auto show = [fitting](const PickerSelection& selection) {
        makeEquipStatus(selection.pane, selection.record, {.defaultInfo = {Status, PassiveSkill}});
        fitting.offer(selection, selection.record["fid"].integer(), wearerOf(selection.record));
    };
    // Keyed by the id as text, hence the lookup with worn.text() below. The worn booster is left
    // out of the list and passed separately as the equipped one.
    const Record boosters = USER_DATA()["fairys"];
    const Record worn = member["fairy"]["fid"];
    itemSelectMenu(IconKind::Fairy, ListKind::Fairy, allExcept(boosters, "fid", worn),
                   {.pushFunc = show, .baseScale = 330, .equipData = boosters[worn.text()]});
}

void openAvatarFitting(Owner owner, const Record& member, Action onChanged) {
    const int charaNo = member["no"].integer();
    const auto request = [owner, charaNo](int avatarNo, OnReply onReply) {
        requestAvatarChange(owner, charaNo, avatarNo, std::move(onReply));
    };
    // The last value turns the sounds off.
    const Fitting fitting{owner, charaNo, std::move(onChanged), request, false};
    const auto show = [fitting](const PickerSelection& selection) {
        const Record no = selection.record["no"];
        makeCharaStatus(selection.pane, selection.record, {.defaultInfo = {Status, Skill}, .changeInfo = {Info}});
        // The options are emptied at each selection and offered again only for the avatar now worn
        // or one that belongs to this member. The avatar of another character can thus be looked
        // at but not put on.
        selection.uiData.optionGroup.removeChildren();
        if (selection.nowEquip || _getMaster("avatar_master", no)["chara_no"].is(fitting.charaNo))
            fitting.offer(selection, no.integer(), std::nullopt);
    };
    const Record avatars = USER_DATA()["avatars"];
    const Record worn = member["avatar_no"];
    itemSelectMenu(IconKind::Chara, ListKind::Chara, allExcept(avatars, "no", worn),
                   {.pushFunc = show, .equipData = avatars[worn.text()], .equipText = "装備中"})
        .uiData()
        .listGroup.moveBy(40, 0);
}

} // namespace torva::team
