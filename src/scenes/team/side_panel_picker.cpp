#include "scenes/team/side_panel_picker.hpp"

#include "base/numbers.hpp"
#include "core/scene_manager.hpp"
#include "core/settings.hpp"
#include "core/text_table.hpp"
#include "scenes/common/global_menu/global_menu.hpp"
#include "scenes/common/team/team_editor.hpp"
#include "scenes/common/team/team_row.hpp"
#include "scenes/common/units/select_menu/select_menu.hpp"
#include "scenes/team/growth/protagonist_screen.hpp"
#include "scenes/team/side_panel_row.hpp"
#include "scenes/team/tab_marker.hpp"
#include "scenes/team/team_guide.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"
#include "toolkit/window.hpp"

#include <fmt/format.h>

namespace torva::team {
namespace {

constexpr int statusPageText = 2021;
constexpr int skillPageText = 2022;
constexpr int membersRestText = 2024;
constexpr int teamPowerText = 4031;
constexpr double rowPitch = 46;

std::string_view menuNameOf(TeamType type) {
    switch (type) {
    case TeamType::Quest:
    case TeamType::Search:
    case TeamType::WorldRaid: return "quest";
    case TeamType::GuildRaid:
    case TeamType::GvgRaid: return "guild";
    case TeamType::Dispatch: return "town";
    default: return "arena";
    }
}

class SidePanel {
public:
    SidePanel(TeamPicker root, Group sceneGroup, TeamType type, SidePanelOptions options)
        : root_(root), sceneGroup_(sceneGroup), type_(type), options_(std::move(options)),
          editor_(root, TeamEditor::Screen::Picker) {}

    void open() {
        editor_.load({type_}, [this] { build(); });
    }

private:
    [[nodiscard]] const TeamModel& team() const { return editor_.team(); }
    [[nodiscard]] bool isDispatch() const { return type_ == TeamType::Dispatch; }

    void build() {
        addBackdrop();
        addSideWindow();
        if (isDispatch())
            setImage(root_, "image/ui/Setting_window.png").at(-170, 0);
        else
            setImage(root_, "image/ui/Adventure_Quest_base3.png").at(-130, 0);
        addTabs();
        rowsGroup_ = newGroup(root_).at(isDispatch() ? -200 : -211, -60);
        guideSidePanel(root_);
        showTeam();
    }

    void addBackdrop() {
        Node backdrop;
        if (options_.bgPath.empty())
            backdrop = newRect(root_, 2 * screen::width, 2 * screen::height).filled(grey(1.0 / 3, 0.9));
        else
            backdrop = setImage(root_, options_.bgPath);
        touchOff(backdrop);
        backdrop.setVisible(!options_.bgHide);
    }

    void addSideWindow() {
        const Group window =
            makeGeneralWindow(root_, {.width = 200, .height = 260}).at(178, 0).shown(!options_.itemHide);
        Push(setImage(window, "image/ui/SideUI_Back.png").at(70, -105).named("back"), [this] { root_.remove(); });
        addSortieControls(
            window, team(), options_.sortie,
            {.face = "image/ui/Search_BTN1.png",
             .y = 130,
             .ticketIcon = "image/ui/skip_ticket.png",
             .ticketName = "スキップチケット"},
            [this] { start(); }, [this](int count) { skip(count); });
    }

    void addTabs() {
        for (int index = 1; index <= team().teamCount(); ++index)
            tabs_.push_back(makeGeneralButton(root_, "image/ui/Team_base_tab.png", std::to_string(index))
                                .at(isDispatch() ? -30 : 50, 40.0 * index - 150)
                                .named(fmt::format("teamTab{}", index))
                                .onPress([this, index] { reload(index); }));
        marker_ = newTabMarker(root_);
    }

    void reload(int index) {
        editor_.load({type_, index}, [this] { showTeam(); });
    }

    void showTeam() {
        for (int index = 1; const Node tab : tabs_) {
            const bool current = index++ == team().address().index;
            tab.setAlpha(current ? 1 : 0.5);
            if (current) marker_.pointAt(tab);
        }
        rowsGroup_.removeChildren();
        rows_.clear();
        pages_.clear();
        if (!isDispatch()) addHeader();
        for (int slot = 1; slot <= team().slotCount(); ++slot)
            addRow(slot);
        if (!isDispatch()) addPageButton();
        root_.publish(team());
        if (options_.sortie.changeFunc) options_.sortie.changeFunc();
    }

    void addHeader() {
        const auto write = [this](const std::string& text, double size, double y) {
            newText(rowsGroup_, text, {.size = size, .color = sidePanelInk}).at(81, y);
        };
        const std::string power = getTextData(teamPowerText) + "：" + formatNumber(team().totalPower());
        if (type_ != TeamType::Search) return write(power, 15, -66);
        write(power, 10, -73);
        write(fmt::format("デッキ妖精言語：{}(妖精出現+{}%)", team().reply()["total_fairy"].text("0"),
                          formatNumber(team().fairyBonus())),
              10, -59);
    }

    void addPageButton() {
        const Button button = makeGeneralButton(rowsGroup_, "image/ui/Adventure_Quest_btn2.png",
                                                getTextData(skillPageText), {.size = 8, .color = fontColorOMFM});
        showsSkills_ = false;
        button.at(182, -37).onPress([this, button] {
            showsSkills_ = !showsSkills_;
            button.setText(getTextData(showsSkills_ ? statusPageText : skillPageText));
            for (const MemberPages& pages : pages_) {
                pages.statuses.setVisible(!showsSkills_);
                pages.skills.setVisible(showsSkills_);
            }
        });
    }

    void addRow(int slot) {
        const TeamRow row = rows_.emplace_back(TeamRow::compact(rowsGroup_, team(), slot));
        row.root().at(0, rowPitch * (slot - 1)).toBack();
        row["baseLong"].setVisible(!isDispatch());
        const auto change = [this, slot] { changeSlot(slot); };
        if (!team().isFilled(slot)) return onTapped(row.replacePlate().named("emptyPlate"), change);

        if (isErrandTeam(type_)) row.replacePlate();
        onTapped(row["base"], [this, slot] { editor_.switchRow(slot, [this] { showPositions(rows_); }); });
        if (team().isResting(slot))
            row.portrait().restFrame().setVisible(true);
        else if (type_ == TeamType::GvgRaid && team().member(slot)["no"].integer() > 100)
            row.showBattlesLeft(sidePanelInk, fontColorOMFM);
        Push(row.portrait(), slot == 1 && !isErrandTeam(type_) ? Action([this] { openProtagonist(); }) : change);
        if (!isDispatch()) pages_.push_back(addSidePanelDetails(row.root(), editor_.team(), slot));
    }

    void comeBack() {
        makeGlobalMenu(MenuMode::PileDel);
        root_.setVisible(true);
    }

    void changeSlot(int slot) {
        root_.setVisible(false);
        const std::vector<int> members = team().memberNumbers();
        const auto onSet = Owner(root_).bind([this](int, int) {
            comeBack();
            reload(team().address().index);
        });
        const Action close =
            makeSelectMenu(sceneGroup_, SelectList::Chara,
                           {.hideList = {members.begin(), members.end()},
                            .defSort = true,
                            .isEquip = team().isFilled(slot),
                            .slot = {.teamNo = team().address().index,
                                     .teamType = static_cast<int>(type_),
                                     .teamIndex = slot,
                                     .dispatchChara = isErrandTeam(type_) ? team().dispatchedCharas() : Record(),
                                     .rest_chara = type_ == TeamType::GvgRaid ? team().restingCharas() : Record(),
                                     .teamSetting = onSet}});
        makeGlobalMenu(menuNameOf(type_),
                       {.sideHide = true, .pileUp = true, .backFunc = Owner(root_).bind([this, close] {
                            close();
                            comeBack();
                        })});
    }

    void openProtagonist() {
        const Group background = newGroup(sceneGroup_);
        const Group main = newGroup(sceneGroup_);
        const auto back = [this, background, main] {
            reload(team().address().index);
            background.remove();
            main.remove();
            comeBack();
        };
        playerCharaSetting({.teamNumber = team().reply()["team_info"]["team_no"].integer(),
                            .protagonist = team().member(1),
                            .mainGroup = main,
                            .bgGroup = background,
                            .hideGroup = root_,
                            .backFunc = Owner(root_).bind(back)});
    }

    void start() {
        if (!team().restingMembers().empty()) {
            makeNotice(getTextData(membersRestText));
            return;
        }
        root_.remove();
        requestSkillAuto(gm().visit(), team().address().index, team().skillAutoFlags(),
                         [start = options_.sortie.button->pushFunc, no = team().number()] {
                             if (start) start(no);
                         });
    }

    void skip(int count) {
        root_.remove();
        gm().visit().bind(options_.sortie.skipFunc)(team().number(), count);
    }

    TeamPicker root_;
    Group sceneGroup_;
    TeamType type_;
    SidePanelOptions options_;
    TeamEditor editor_;
    Group rowsGroup_;
    std::vector<TeamRow> rows_;
    std::vector<MemberPages> pages_;
    bool showsSkills_ = false;
    std::vector<Node> tabs_;
    TabMarker marker_;
};

} // namespace

TeamPicker _teamSetUp(Group sceneGroup, TeamType type, SidePanelOptions options) {
    const TeamPicker root = TeamPicker(newGroup(options.parent.value_or(sceneGroup)).id()).at(options.position);
    root.attach<SidePanel>(root, sceneGroup, type, std::move(options)).open();
    return root;
}

} // namespace torva::team
