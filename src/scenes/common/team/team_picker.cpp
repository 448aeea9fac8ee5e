/*
 * Builds the window in which a player looks through teams, changes one and sends it out.
 * `teamSetUp` hangs a `PickerWindow` on an empty root and starts the first load; `build` then
 * draws the fixed parts and `showTeam` what depends on the loaded team. A tab press or a new
 * member goes through `reload` back to `showTeam`, which keeps tabs, rows, published record and
 * caller in step. A start passes through waking, then saving the skill flags, then the caller's
 * `pushFunc`.
 */
#include "scenes/common/team/team_picker.hpp"

#include "base/numbers.hpp"
#include "core/game_state.hpp"
#include "core/layers.hpp"
#include "core/scene_manager.hpp"
#include "core/settings.hpp"
#include "core/text_table.hpp"
#include "platform/runtime.hpp"
#include "platform/tween.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/common/guide/pointer.hpp"
#include "scenes/common/guide/tutorial.hpp"
#include "scenes/common/team/member_details.hpp"
#include "scenes/common/team/slot_chooser.hpp"
#include "scenes/common/team/team_editor.hpp"
#include "scenes/common/team/team_row.hpp"
#include "scenes/common/windows/full_screen_window.hpp"
#include "toolkit/cost_check.hpp"
#include "toolkit/popup.hpp"
#include "toolkit/press.hpp"

#include <fmt/format.h>

namespace torva {
namespace {

constexpr int teamPowerText = 4031;
constexpr double rowPitch = 55;
constexpr double detailsX = 110;

bool awaitsTutorialBattle() {
    return atTutorialStep({TutorialStep::FirstBattle, TutorialStep::SecondBattle});
}

class PickerWindow {
public:
    PickerWindow(TeamPicker root, TeamType type, TeamPickerOptions options)
        : root_(root), type_(type), options_(std::move(options)), editor_(root, TeamEditor::Screen::Picker) {}

    // Only the type is given, so the address keeps its default index 1. The tutorial's retry
    // button calls this again.
    void open() {
        editor_.load(
            {type_}, [this] { build(); }, [this](const Reply& reply) { offerRetryInTutorial(reply); });
    }

private:
    [[nodiscard]] const TeamModel& team() const { return editor_.team(); }
    [[nodiscard]] bool isPanel() const { return isErrandTeam(type_); }

    /// The tutorial's veil may leave the player nothing else to press.
    void offerRetryInTutorial(const Reply& reply) {
        if (awaitsTutorialBattle()) showAlert(root_, reply.errorText(), {"リトライ"}, [this](int) { open(); });
    }

    void build() {
        if (awaitsTutorialBattle()) removeTutoPointer();
        root_.toFront();
        if (!isPanel()) newBlurredBackdrop(root_, grey(0.45));
        // This group must exist before `showTeam` runs at the end, since `drawRows` fills it.
        rows_ = newGroup(root_).at(-212, -88);
        if (type_ == TeamType::Dispatch) rows_.at(-201, -96).withScale(0.9);
        if (type_ != TeamType::Search) addTabs();
        if (!isPanel()) newCornerBackButton(root_, [this] { close(); });
        addSortieControls(
            root_, team(), options_,
            {.face = "image/ui/btn_1.png",
             .y = 135,
             .ticketIcon = "image/document/icon/10009.png",
             .ticketName = _getMaster("item_master", skipTicket)["name"].text()},
            [this] { start(); }, [this](int count) { skip(count); });
        tween::from(root_, {.time = 200, .alpha = 0});
        if (options_.button && awaitsTutorialBattle()) pointAtStart();
        showTeam();
    }

    /// A team without members cannot start, so then the player must be free to fill it.
    void pointAtStart() const {
        if (team().firstFilledSlot() == 0) return;
        // The hole lies at the y of 135 that `build` gives the sortie controls, counted from the
        // screen's centre where the root stands, so the two numbers must change together.
        makeTutoPointCiecle({.hole = screen::center + Point{0, 135},
                             .xScale = 1.7,
                             .yScale = 0.7,
                             .mask = "mask_r",
                             .fingerX = screen::centerX + 30,
                             .fingerY = screen::centerY + 100,
                             .rotation = 260,
                             .flip = FingerFlip::Horizontal});
    }

    // The count comes from the first loaded team, and `reload` adds no tabs. Dispatch stacks them
    // downwards, tab 1 at y -100 and tab 2 at -62; other types line them up at x -250, -200 and so
    // on, with the image turned on its side.
    void addTabs() {
        for (int index = 1; index <= team().teamCount(); ++index) {
            const Group tab = newGroup(root_).named(fmt::format("teamTab{}", index));
            const Image face = setImage(tab, "image/ui/win_tab.png");
            if (type_ == TeamType::Dispatch) {
                tab.at(-270, -138.0 + 38 * index);
            } else {
                tab.at(-300.0 + 50 * index, -134);
                face.withScale(-0.55, 0.65).rotated(90);
            }
            newText(tab, std::to_string(index), {.size = 12, .color = rgb(200, 24, 24)});
            Push(tab, [this, index] { reload(index); });
            tabs_.push_back(tab);
        }
    }

    void reload(int index) {
        editor_.load({type_, index}, [this] { showTeam(); });
    }

    // `publish` comes before `changeFunc`, so a callback that asks the root for its team gets the
    // new one.
    void showTeam() {
        for (int index = 1; const Node tab : tabs_)
            tab.setAlpha(index++ == team().address().index ? 1 : 0.5);
        drawRows();
        root_.publish(team());
        if (options_.changeFunc) options_.changeFunc();
    }

    // The nodes and their `TeamRow` handles go together, or `showPositions` would work on rows
    // that have been removed. The power plate is a child of the same group, so it has to be drawn
    // again too.
    void drawRows() {
        rows_.removeChildren();
        slots_.clear();
        if (type_ != TeamType::Dispatch) addTotalPower();
        for (int slot = 1; slot <= team().slotCount(); ++slot)
            addRow(slot);
    }

    void addTotalPower() {
        const Group plate = newGroup(rows_).at(isPanel() ? Point{32, 208} : Point{388, -46});
        setImage(plate, "image/ui/status_formation_bottom.png");
        newText(plate, getTextData(teamPowerText) + "：" + formatNumber(team().totalPower()),
                {.size = 15, .color = white})
            .fitWidth(174);
    }

    // Slot 1 stands at y 0 and slot 3 at 110. An empty slot returns early, when its plate opens
    // the chooser; a panel row returns before the row switch and the details.
    void addRow(int slot) {
        const TeamRow row = slots_.emplace_back(TeamRow::wide(rows_, team(), slot));
        row.root().setY(rowPitch * (slot - 1));
        const auto choose = [this, slot] { chooseMember(slot); };
        Push(row["charaChange"], choose);
        row["charaHp"].setVisible(isPanel());
        setImage(row.root(), "image/ui/formation_base.png").anchored(anchor::left).at(detailsX, 0).shown(!isPanel());
        if (!team().isFilled(slot)) return onTapped(row["base"], choose);

        Push(row.portrait(), choose);
        // A resting member shows its label in place of the battles left, so the two never appear
        // together.
        if (team().isResting(slot))
            row.portrait().restFrame().setVisible(true);
        else if (type_ == TeamType::GvgRaid)
            row.showBattlesLeft();
        if (isPanel()) return row.showMaxHp();
        onTapped(row["base"], [this, slot] { editor_.switchRow(slot, [this] { showPositions(slots_); }); });
        newMemberDetails(row.root(), editor_.team(), slot).at(detailsX, 0);
    }

    // After a change the same team is loaded again, so the rows and the total power come from the
    // server.
    void chooseMember(int slot) {
        const auto assign = [this, slot](int charaNo, Confirmation) {
            editor_.assign(slot, charaNo, [this] { reload(team().address().index); });
        };
        openSlotChooser(root_, team(), slot, {.onChosen = assign, .mindsDuties = true});
    }

    void start() {
        if (team().restingMembers().empty()) return saveAndStart();
        const int cost = team().wakingCost();
        costCheckWindow(root_, ITEM_NO_DIA_FREE, cost,
                        fmt::format("休憩中のキャラが編成されています。\nクリスタルを{}消費して出撃しますか？", cost),
                        [this](int) { wakeAndStart(); });
    }

    void wakeAndStart() {
        requestWaking(root_, team().restingMembers(), [this](const Reply& reply) {
            if (!reply.ok()) return;
            // `team()` gives a const reference, so the change goes through the editor. It must
            // precede `drawRows`, which reads from the model who still rests.
            editor_.team().wakeMembers();
            drawRows();
            makeGlobalMenuUpdate(MenuRedraw::None);
            saveAndStart();
        });
    }

    // The window stays open when the flags are not saved, because `requestSkillAuto` calls back
    // only on success. `pushFunc` gets the team's number, not the tab's index, and `button` must
    // be set by then.
    void saveAndStart() {
        requestSkillAuto(root_, team().address().index, team().skillAutoFlags(), [this] {
            const std::vector<int> members = team().memberNumbers();
            if (!members.empty()) playMemberVoice(members[chance().index(members.size())], "Sortie");
            gm().visit().bind(options_.button->pushFunc)(team().number());
        });
    }

    void skip(int count) {
        root_.remove();
        gm().visit().bind(options_.skipFunc)(team().number(), count);
    }

    // Once the fade has ended the whole layer is emptied, not just this root.
    void close() {
        newBlocker(root_);
        tween::fadeOutAndRemove(root_, 100, [] { layers().now_front.removeChildren(); });
    }

    TeamPicker root_;
    TeamType type_;
    TeamPickerOptions options_;
    TeamEditor editor_;
    Group rows_;
    std::vector<TeamRow> slots_;
    // Entry 0 is team 1; the list stays empty for `Search`, which gets no tabs.
    std::vector<Node> tabs_;
};

} // namespace

TeamPicker teamSetUp(TeamType type, TeamPickerOptions options) {
    const TeamPicker root = TeamPicker(newGroup(layers().now_front).id()).at(screen::center).named("teamPicker");
    root.attach<PickerWindow>(root, type, std::move(options)).open();
    return root;
}

} // namespace torva
