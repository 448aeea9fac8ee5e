/*
 * Draws the editor for one mission's team and sends its edits, its start and its cancel. teamView
 * clears the root and builds everything anew from team_, busy_ and mission_. A tap on a slot moves
 * selected_, a tap in the picker goes through editTeam to the server, and the accepted team comes
 * back into teamView. act ends the editor's work by handing a notice to onDone_. Because each
 * rebuild removes the root's children, marker_ and picker_ hold only until the next teamView.
 */
#include "scenes/common/dispatch/formation_editor.hpp"

#include "base/numbers.hpp"
#include "core/game_state.hpp"
#include "core/request.hpp"
#include "core/sound_player.hpp"
#include "platform/tween.hpp"
#include "scenes/common/dispatch/partner_requests.hpp"
#include "scenes/common/dispatch/partner_views.hpp"
#include "scenes/common/units/icon_grid.hpp"
#include "scenes/common/units/sort_window.hpp"
#include "toolkit/countdown.hpp"
#include "toolkit/gauge.hpp"
#include "toolkit/icon.hpp"
#include "toolkit/label.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"
#include "toolkit/window.hpp"

#include <fmt/format.h>

namespace torva {
namespace {

// Marks an empty slot both in team_ and in what is sent; the picker's first cell puts it into the
// chosen slot.
constexpr int nobody = -1;
constexpr int slotsPerColumn = 3;

Record partner(int pid) {
    return USER_DATA()["partners"][pid];
}

// Goes from the pid through the partner's `no` to the master row, so partners with the same `no`
// share one.
Record roleOf(int pid) {
    return _getMaster("roles", partner(pid)["no"]);
}

// In the tutorial the stored sort is passed over, which keeps the picker's order the same for
// everyone: the first sort key, descending. Otherwise that order serves only when nothing is
// stored.
SortSettings startingSort() {
    const SortSettings byPower{.key = getSortData(ListKind::Partner).sort.front(), .order = SortOrder::Descending};
    return tutorialCheck() ? byPower : checkSortData(ListKind::Partner).value_or(byPower);
}

/// Under the keys that name a type, the icon shows its background in place of a value.
void drawPartnerIcon(Group cell, const Record& unit, const SortSettings& sort, int frame) {
    // A key that has a child keeps its value caption even if its type is one of these two.
    const bool byType = !sort.key.child.empty() && (sort.key.type == "def_type" || sort.key.type == "type");
    if (byType) setImage(cell, "image/ui/card/type_bg.png").sized(iconSize + 8, iconSize + 8);
    setImage(cell, fmt::format("image/document/icon/role_{}.png", unit["no"].text())).sized(iconSize, iconSize);
    // The clamp keeps the path within the six frames: a grade of 0 takes grade_1 and one of 8
    // takes grade_6.
    setImage(cell, fmt::format("image/document/icon/frame/grade_{}.png", std::clamp(frame, 1, 6)))
        .scaledBy(0.4)
        .at(14, 16);
    if (byType) return;
    // The creation time would read as a bare number, so it alone is written as a date.
    const std::string value =
        sort.key.type == "ctime" ? formatTime(unit["ctime"].integer64(), "%Ys%ms%d") : sort.captionOf(unit);
    newText(cell, value, {.size = 9, .outline = outlineFull}).at(0, 30).fitWidth(56);
}

} // namespace

// Only takes over the data; nothing is drawn until teamView is called.
FormationEditor::FormationEditor(Group root, int index, DispatchMission mission, const Record& formation,
                                 std::function<void(std::string_view)> onDone, FormationLayout layout)
    : layout_(layout), root_(root), index_(index), mission_(std::move(mission)),
      team_(partnerIds(formation["team_pid"])), busy_(partnerIds(formation["in_delegation_pid"])),
      onDone_(std::move(onDone)) {
    // A mission that is not out starts with every slot empty, whatever ids the reply listed. The
    // reply still decides how many slots there are, as fill keeps the length.
    if (!mission_.dispatched()) std::ranges::fill(team_, nobody);
}

// Slots run down one column before the next begins. With the default layout slot 4 has step 1 and
// column 1, hence x = 520 - 42 - 105 = 373 and y = 72 + 40 = 112. The division is done on
// integers, before the result becomes a double.
Point FormationEditor::slotPlace(int slot) const {
    const double step = slot % slotsPerColumn;
    const double column = slot / slotsPerColumn;
    return {layout_.firstPlace.x + layout_.placeStep.x * step + layout_.columnStep.x * column,
            layout_.firstPlace.y + layout_.placeStep.y * step + layout_.columnStep.y * column};
}

void FormationEditor::teamView() {
    root_.removeChildren();
    // On a screen taller than the design both sides grow by the same factor; on a lower one the
    // factor stays 1.
    const double cover = std::max(1.0, screen::size().height / screen::height);
    setImage(root_, "image/ui/bg/BG_common.png")
        .sized(screen::width * cover, screen::height * cover)
        .at(screen::middle());
    // Empty slots need no filtering here, since conditionCheck leaves out absent rows.
    std::vector<Record> members;
    std::ranges::transform(team_, std::back_inserter(members), roleOf);
    const DispatchBonus bonus =
        conditionCheck(mission_, _getMaster("entrust_reward_conditions"), members, partnerDispatchTraits);
    addMissionPanel(bonus);

    setImage(root_, "image/ui/card/card_under.png")
        .anchored(anchor::bottom)
        .at(screen::middle().x, screen::size().height + 4);
    setImage(root_, "image/ui/team/formation_line.png").sized(260, 6).at(layout_.line);
    // Choosing the first empty slot lets repeated picks fill the team in order: {5, -1, 9} selects
    // slot 1. A full team falls back to slot 0.
    const auto empty = std::ranges::find_if(team_, [](int pid) { return pid <= 0; });
    selected_ = empty == team_.end() ? 0 : static_cast<int>(empty - team_.begin());
    for (int slot = 0; slot < std::ssize(team_); ++slot)
        addSlot(slot);
    // Hidden while the team is out, when the slots take no taps either.
    marker_ =
        setImage(root_, "image/ui/button/generic_choice1.png").at(slotPlace(selected_)).shown(!mission_.dispatched());
    repeatMotionB(marker_, 1000, {.xScale = marker_.xScale() * 1.05});

    const char* action =
        mission_.dispatched() ? "image/ui/dispatch/formation_cancel.png" : "image/ui/dispatch/formation_dispatch.png";
    // The rate is copied because `bonus` ends with this call. Each edit rebuilds the button, so
    // the rate sent is the one on the panel.
    Push(setImage(root_, action).at(layout_.action), [this, rate = bonus.rate] { act(rate); });

    std::vector<Record> available = USER_DATA()["partners"].values();
    // Leaves out this team's members and those listed as out, so that no partner can be picked
    // twice.
    std::erase_if(available, [this](const Record& unit) {
        const int pid = unit["pid"].integer();
        return std::ranges::count(team_, pid) + std::ranges::count(busy_, pid) > 0;
    });
    free_ = SortedUnits(ListKind::Partner, std::move(available), startingSort());
    picker_ = newGroup(root_).at(layout_.picker);
    // Without slots there is no picker, because editTeam writes to proposed[selected_] and needs
    // at least one.
    if (!mission_.dispatched() && !team_.empty()) drawPicker();
}

void FormationEditor::addMissionPanel(const DispatchBonus& bonus) const {
    const Group panel = makeGeneralWindow(root_, {.width = 215, .height = 140, .style = 2}).at(layout_.panel);
    setImage(panel, "image/ui/common/gray_bg.png").sized(208, 50).at(0, -26);
    setImage(panel, "image/ui/window/window_title.png").at(0, -63);
    newText(panel, "Time: " + makeCountDownC(mission_.data()["date2"].number()), {.size = 12, .color = white})
        .at(0, -63);
    // Rows stand 15 apart from -41, so three conditions lie at -41, -26 and -11, all on the grey
    // ground that spans -51 to -1.
    for (double y = -41; const DispatchBonus::Condition& condition : bonus.conditions) {
        setImage(panel, condition.met ? "image/ui/dispatch/dispatch_mark_green.png"
                                      : "image/ui/dispatch/dispatch_mark_red.png")
            .at(-94, y);
        newLabel(panel, condition.text, 10, {-84, y}).fitWidth(184);
        y += 15;
    }
    newLabel(panel, "ボーナス獲得率", 10, {-102, 11});
    setImage(panel, "image/ui/dispatch/dispatch_gauge_bg.png").at(46, 11);
    // The gauge takes a fraction: a rate of 45 fills 0.45 of it. At a rate of 0 it is hidden.
    makeWipeGauge(setImage(panel, "image/ui/dispatch/dispatch_gauge.png").at(46, 11).shown(bonus.rate > 0),
                  bonus.rate / 100);
    newText(panel, formatNumber(bonus.rate) + "%", {.size = 10, .outline = outlineFull}).at(46, 11);
    newLabel(panel, "獲得率が大きいほど下記アイテムのドロップ率が向上します。", 8, {-102, 26}).fitWidth(204);
    // In a reward row, field 1 is the item's number and field 2 its count. The icons stand at -85,
    // -49, -13 and so on.
    for (double x = -85; const Record& reward : mission_.data()["reward_extra"].valuesByKey()) {
        newIcon(panel, reward[1], IconKind::Item, {.count = reward[2].number()}).withScale(0.7).at(x, 51);
        x += 36;
    }
}

void FormationEditor::addSlot(int slot) {
    const Group place = newGroup(root_).at(slotPlace(slot)).named(fmt::format("slot{}", slot + 1));
    setImage(place, "image/ui/team/reward_position.png");
    if (!mission_.dispatched()) Push(place, [this, slot] { select(slot); });
    const Record unit = partner(team_[slot]);
    // An empty slot ends here, after its ground and its tap are in place, so it can still be
    // selected.
    if (unit.absent()) return;
    newPartnerFigure(place, unit["no"], 0.35);
    newText(place, _getMaster("role_resources", unit["no"])["name"].text(), {.size = 8, .outline = outlineFull})
        .at(0, 8);
    // If the role's row is lacking, only the type icon is left out.
    if (const Record role = roleOf(team_[slot]); role.present())
        setImage(place, fmt::format("image/ui/card/type{}_icon.png", role["def_type"].text())).sized(14, 14).at(24, 6);
}

// Moves the marker and redraws the picker without a full teamView, which would set selected_ back
// to the first empty slot.
void FormationEditor::select(int slot) {
    selected_ = slot;
    marker_.toFront();
    tween::to(marker_, {.time = 150, .x = slotPlace(slot).x, .y = slotPlace(slot).y, .easing = Easing::OutQuad});
    drawPicker();
}

void FormationEditor::drawPicker() {
    picker_.removeChildren();
    const SortSettings& sort = free_.settings();
    newText(picker_, sort.key.name, {.size = 11, .color = white}).at(layout_.sortX, 18).fitWidth(80);
    flashing(newText(picker_, "フィルター適用中", {.size = 9, .color = rgb(255, 220, 90)})
                 .at(layout_.sortX, 70)
                 .shown(sort.filter.active()),
             2000);
    // The sorted list that the window hands over is ignored, since free_ does its own sorting from
    // the settings.
    const auto takeSort = [this](const std::vector<Record>&, const SortSettings& chosen) {
        free_.setSettings(chosen);
        drawPicker();
    };
    Push(setImage(picker_, "image/ui/card/card_sort.png").at(layout_.sortX, 44), [this, takeSort] {
        makeSortWindow(picker_, free_.all(), ListKind::Partner, takeSort, {.defFilter = free_.settings().filter});
    });
    // One cell more than the partners shown, for the cell that empties the slot.
    newIconGrid(picker_, {.area = layout_.cells, .pitch = {60, 70}, .columns = layout_.columns},
                static_cast<int>(free_.shown().size()) + 1,
                [this](Group cell, int index) { drawPickerCell(cell, index); });
}

void FormationEditor::drawPickerCell(Group cell, int index) {
    // Cell 0 empties the slot, so the partners are shifted by one: cell 1 shows the first of
    // free_.shown().
    if (index == 0) return Push(setImage(cell, "image/ui/team/formation_minus.png"), [this] { editTeam(nobody); });
    const Record unit = free_.shown()[index - 1];
    drawPartnerIcon(cell, unit, free_.settings(),
                    layout_.rarityFrame ? layout_.rarityFrame(unit) : unit["grade"].integer());
    Push(cell, [this, pid = unit["pid"].integer()] { editTeam(pid); });
}

/// The team changes only once the server has taken it, so that what is sent at the start is what is shown.
void FormationEditor::editTeam(int pid) {
    std::vector<int> proposed = team_;
    // Works on a copy, so a refused edit leaves team_ and the view as they were. selected_ must be
    // a valid slot.
    proposed[selected_] = pid;
    requestPartnerTeamEdit(root_, index_, proposed, onSuccess([this, pid, proposed](const Reply& reply) {
                               if (pid > 0) playVoice(pid);
                               const Record stored = reply["team_info"]["team_pid"];
                               // The server's own list wins; if the reply brings none, the
                               // accepted proposal stands. The rebuild then renews the bonus, the
                               // free partners and the selection.
                               team_ = stored.empty() ? proposed : partnerIds(stored);
                               teamView();
                           }));
}

void FormationEditor::playVoice(int pid) {
    const Record role = roleOf(pid);
    // A positive `base` names the voice to use in place of the role's own number. Speaker 7 gives
    // the path 007/007_Teaming.wav.
    const int speaker = role["base"].integer() > 0 ? role["base"].integer() : role["no"].integer();
    // The voice of the previous pick is cut off, so that quick picks do not talk over each other.
    sound().stop(voiceChannel_);
    voiceChannel_ = sound().play(fmt::format("sound/document/voice/{0:03}/{0:03}_Teaming.wav", speaker));
}

void FormationEditor::act(double rate) {
    if (!hasDispatchMembers(team_)) return makeNoticeWindow("キャラが編成されていません");
    const auto finishWith = [this](std::string_view notice) {
        // The notice is a view that is read only when the reply comes, so finishWith must be given
        // string literals, which outlive the request.
        return onSuccess([this, notice](const Reply&) { onDone_(notice); });
    };
    // The state is 1 or 2, never both, so at most one request goes out; in another state the tap
    // sends nothing.
    if (mission_.startable()) requestPartnerStart(root_, index_, team_, rate, finishWith("派遣を開始しました"));
    if (mission_.dispatched()) requestPartnerCancel(root_, index_, finishWith("派遣を中止しました"));
}

} // namespace torva
