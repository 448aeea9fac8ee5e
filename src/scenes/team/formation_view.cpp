/*
 * Runs the formation screen, where teams are switched, members placed and the selected member's
 * sheet shown. show has the editor load a team; build then makes the layout, tabs and groups,
 * drawSlots fills in the rows, and select draws the sheet. Changes made through the sheet or the
 * slot chooser return to show with the current address, which rebuilds everything from a new load.
 * Lighter changes stop earlier: another team of the same type redraws only the rows and sheet, and
 * a row switch only the positions. Slots, tabs and teams count from 1, while rows_ and tabs_ are
 * indexed from 0.
 */
#include "scenes/team/formation_view.hpp"

#include "base/numbers.hpp"
#include "core/game_state.hpp"
#include "core/vocabulary.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/common/guide/pointer.hpp"
#include "scenes/common/guide/tutorial.hpp"
#include "scenes/common/team/slot_chooser.hpp"
#include "scenes/team/chara_sheet.hpp"
#include "scenes/team/rules/wardrobe.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/label.hpp"
#include "toolkit/press.hpp"

namespace torva::team {
namespace {

constexpr double rowPitch = 50;
constexpr double tabPitch = 38;
// Name under which addRow stores the frame and select finds it.
constexpr const char* selectionFrame = "selectionFrame";

} // namespace

FormationView::FormationView(Owner visit, SceneState& scene, Action onBack)
    : visit_(visit), scene_(scene), onBack_(std::move(onBack)), editor_(visit, TeamEditor::Screen::Formation) {}

void FormationView::show(TeamAddress address, OnReply onFailed) {
    scene_.backState = BackState::Setting;
    editor_.load(
        address, [this] { build(); }, std::move(onFailed));
}

void FormationView::build() {
    // The layout is shown anew, so the groups, tabs and rows kept from an earlier build are
    // replaced below.
    layout_ = scene_.showLayout("scene_team_setting", {.textObj = {{"avatar", {"使用アバター", 8}}}});
    layout_.button("avatar").setPos({0, -35});
    makeGlobalMenu("team", {.topHide = true, .sideHide = true, .backFunc = onBack_});
    slotGroup_ = newGroup(layout_.group("charaGroup"));
    statusGroup_ = newGroup(layout_.group("charaInfoGroup")).named("statusGroup");
    Push(layout_["teamChange"], [this] { openTypeWindow(); });
    const Record typeName = team().reply()["team_name"][static_cast<int>(team().address().type)];
    newText(scene_.mainGroup, typeName.text() + "編成", {.size = 12, .color = teamYellow})
        .at(layout_["teamName"].position());
    addTabs();
    // Has to come before drawSlots, which draws the sheet of selectedSlot_. The guide comes after
    // it, because its targets are looked up among the finished rows and cells.
    if (atTutorialStep(TutorialStep::Equip)) selectWearer();
    drawSlots();
    guideFormation(visit_, guideTargets());
}

void FormationView::addTabs() {
    tabs_.clear();
    for (int index = 1; index <= team().teamCount(); ++index) {
        const std::string number = std::to_string(index);
        tabs_.push_back(
            makeGeneralButton(layout_.group("charaInfoGroup"), "image/ui/win_tab.png", number, {.color = black})
                .at(212, 16 + tabPitch * index)
                .named("teamTab" + number)
                .onPress([this, index] { switchTeam(index); }));
    }
}

void FormationView::switchTeam(int index) {
    // The type stays the same, so the title and the set of tabs remain valid and only the rows are
    // drawn again.
    editor_.load({team().address().type, index}, [this] { drawSlots(); });
}

void FormationView::openTypeWindow() {
    const CheckWindow window = makeGeneralCheckWindow({.upperY = -140, .lowerY = 140, .width = 400});
    int place = 0;
    for (const Record& entry : team().reply()["team_list"].valuesByKey()) {
        // Skipped without using up a place, so the buttons leave no gaps. They stand in two
        // columns: place 3 gives x = 1 * 130 - 65 = 65 and y = 1 * 50 - 100 = -50.
        if (entry.empty()) continue;
        makeGeneralButton(window, "image/ui/btn_1.png", entry["name"].text(), {.size = 10})
            .at(place % 2 * 130 - 65, place / 2 * 50 - 100)
            .onPress([this, window, type = static_cast<TeamType>(entry["no"].integer())] {
                window.endFunc();
                show({type});
            });
        ++place;
    }
}

void FormationView::drawSlots() {
    for (int index = 1; const Node tab : tabs_) {
        const bool current = index++ == team().address().index;
        tab.setAlpha(current ? 1 : 0.8);
        Button(tab.id()).img().setFill(current ? teamYellow : white);
    }
    // The nodes and rows_ are cleared together; each row is appended in slot order, so that slot n
    // is rows_[n - 1].
    slotGroup_.removeChildren();
    rows_.clear();
    addTotalPower();
    for (int slot = 1; slot <= team().slotCount(); ++slot)
        addRow(slot);
    // Keeps the selection if that slot is filled in the team now shown, and otherwise falls back
    // to the first filled one. It runs after the rows exist, as it sets their frames.
    select(team().isFilled(selectedSlot_) ? selectedSlot_ : team().firstFilledSlot());
}

void FormationView::addTotalPower() {
    const Point place = slotGroup_.contentToLocal(layout_["totalFp"].localToContent());
    newText(slotGroup_, "総戦闘力", {.size = 10, .color = teamYellow}).anchored(anchor::right).at(place - Point{8, 0});
    newLabel(slotGroup_, formatNumber(team().totalPower()), 15, place, teamYellow).fitWidth(84);
}

void FormationView::addRow(int slot) {
    const TeamRow row = rows_.emplace_back(TeamRow::wide(slotGroup_, team(), slot));
    row.root().setY(rowPitch * (slot - 1));
    const auto choose = [this, slot] { chooseMember(slot); };
    Push(row["charaChange"], choose);
    // An empty row opens the chooser wherever it is tapped and gets no portrait action, HP or
    // frame.
    if (!team().isFilled(slot)) return onTapped(row["base"], choose);

    if (team().address().type == TeamType::Search) row.replacePlate();
    // Once the editor has switched the row, only the positions are shown again; rows and sheet
    // stay.
    onTapped(row["base"], [this, slot] { editor_.switchRow(slot, [this] { showPositions(rows_); }); });
    Push(
        row.portrait(), [this, slot] { select(slot); }, choose);
    row.showMaxHp();
    // Added to each filled row; select then hides all but the chosen one.
    setImage(row.root(), "image/ui/status_formation_select.png").named(selectionFrame);
}

void FormationView::select(int slot) {
    selectedSlot_ = slot;
    for (int index = 1; const TeamRow& row : rows_)
        row.root().find(selectionFrame).setVisible(index++ == slot);
    // The address is read when the sheet reports a change and not when it is drawn.
    makeCharaInfo(statusGroup_, layout_, team().member(slot), [this] { show(team().address()); });
}

void FormationView::chooseMember(int slot) {
    // Set before the chooser opens, so that the reload after an assignment selects the slot that
    // was changed.
    selectedSlot_ = slot;
    // The lesson moves on only once the server has taken the member, also when the reply finds the view gone, and
    // before the view points at the next row.
    const auto assign = [this, slot](int charaNo, Confirmation how) {
        // Taking a member out or choosing by a second tap does not count as finishing the lesson.
        const bool lesson = charaNo != nobody && how == Confirmation::Button && assignmentEndsALesson();
        // Both callbacks that call show load the team again, so the rows match what the server
        // holds.
        editor_.assign(
            slot, charaNo,
            [this, lesson] {
                // Removed before the rebuild, whose guide may set the next pointer.
                if (lesson) removeTutoPointer();
                show(team().address());
            },
            [this] { show(team().address()); }, lesson ? Action(completeAssignment) : Action());
    };
    openSlotChooser(visit_, team(), slot, {.onChosen = assign, .onOffered = guideSlotChooser});
}

/// The tutorial has the player fit a piece, so it shows a member who can wear one.
void FormationView::selectWearer() {
    // Counts down without stopping, so the lowest fitting slot wins: with 2 and 4 suitable, 4 is
    // set first and then 2. If none is, the selection stays as it was.
    for (int slot = team().slotCount(); slot >= 1; --slot)
        if (fittableSlot(slot) > 0) selectedSlot_ = slot;
}

/// The member's first equipment slot that is empty and has a candidate; 0 when there is none.
int FormationView::fittableSlot(int teamSlot) const {
    const Record member = team().member(teamSlot);
    for (int slot = 1; slot <= std::ssize(getEquipType()); ++slot)
        if (wornInSlot(member, slot).absent() && !equipCandidates(USER_DATA()["equips"], member, slot).empty())
            return slot;
    return 0;
}

/// The first empty row, provided that somebody could take it.
Node FormationView::vacantRow() const {
    // With nobody left to place, an empty node is returned even when a row is free.
    if (team().outsiders(USER_DATA()["charas"]).empty()) return {};
    for (int slot = 1; slot <= team().slotCount(); ++slot)
        if (!team().isFilled(slot)) return rows_[slot - 1].root();
    return {};
}

FormationTargets FormationView::guideTargets() const {
    // The cell name matches the one given in the sheet, such as "equip2Cell". With no fittable
    // slot the name becomes "equip0Cell", which the sheet does not create, as its slots start at
    // 1.
    return {vacantRow(), statusGroup_.find("equip" + std::to_string(fittableSlot(selectedSlot_)) + "Cell")};
}

} // namespace torva::team
