/*
 * A developer scene that loads two unit files, lists them side by side and starts a local battle
 * between them. `init` builds the page and ends in `reload`, which reads both files into `team_`
 * and `enemies_` and redraws the rosters; `fight` hands those same records to the battle scene.
 * The targeting switch is kept outside the scene, in per-run storage, where the caption, the
 * button and `fight` all read it. A further button previews the mission list with made-up results.
 */
#include "debuglua/battle_sandbox.hpp"

#include "core/saved_files.hpp"
#include "core/scene_manager.hpp"
#include "debuglua/tool_page.hpp"
#include "platform/runtime.hpp"
#include "scenes/common/results/stage_detail.hpp"
#include "toolkit/label.hpp"
#include "toolkit/popup.hpp"
#include "toolkit/toast.hpp"

#include <fmt/format.h>

namespace torva::debuglua {
namespace {

// Both files below lie in this folder, so it is made before the first of them is written.
constexpr std::string_view unitFolder = "debug_team";
constexpr std::string_view teamFile = "debug_team/team_data";
constexpr std::string_view enemyFile = "debug_team/enemy_data";
constexpr Size buttonSize{125, 28};

/// Outlasts the battles.
struct SandboxChoices {
    bool arenaDebug = false;
};

/// The developer's own file, which starts as a copy of the shipped sample.
Record loadUnits(std::string_view file) {
    // Only a missing file is filled from the sample, so the developer's edits survive a reload.
    if (!files::exists(file, Folder::Documents)) {
        files::makeFolders(unitFolder, Folder::Documents);
        // If the sample cannot be read, an empty text is written in its place.
        dataSaveSys(file, files::read(file, Folder::Resources).value_or(""));
    }
    return loadSavedRecord(file);
}

/// Without the empty slots.
std::vector<Record> unitsOf(const Record& slots) {
    std::vector<Record> units = slots.valuesByKey();
    // A slot counts as empty when its unit has no `no`, whatever else it holds.
    std::erase_if(units, [](const Record& unit) { return unit["no"].absent(); });
    return units;
}

void addUnitRow(Group row, const Record& unit) {
    const Record status = unit["status"];
    newRect(row, 260, 26).filled(toolPlate.withAlpha(0.5));
    newLabel(row, unit["position"].is("front") ? "前" : "後", 10, {-124, 0}, toolHint);
    // A unit without a name is shown by its number.
    newLabel(row, unit["name"].text(unit["no"].text()), 11, {-108, 0}).fitWidth(88);
    const std::string figures = fmt::format("HP {}  ATK {}  SPD {}", status["hp"].text("0"), status["atk"].text("0"),
                                            status["speed"].text("0"));
    newLabel(row, figures, 9, {-14, 0}, toolHint).fitWidth(138);
}

void addRoster(Group column, std::string_view file, const Record& slots) {
    constexpr double rowStep = 29;
    // Room for six rows, 174 high.
    constexpr double mostHeight = 6 * rowStep;
    newLabel(column, file, 11, {-130, 0});
    const std::vector<Record> units = unitsOf(slots);
    // Without units the column shows this message in the place of the first row.
    if (units.empty()) newLabel(column, "ユニットを読み込めません", 11, {-130, rowStep}, rgb(255, 120, 110));
    const Group rows = newGroup(column).at(0, rowStep / 2);
    // `exchange` hands out the current height and then moves on, so the rows stand at 14.5, 43.5,
    // 72.5 and so on.
    for (double y = rowStep / 2; const Record& unit : units)
        addUnitRow(newGroup(rows).at(0, std::exchange(y, y + rowStep)), unit);
    // Longer lists are squeezed in height alone. Going by the plates, six rows take 5 * 29 + 26 =
    // 171 and fit, while seven take 200 and are scaled by 0.87.
    if (rows.height() > mostHeight) rows.setYScale(mostHeight / rows.height());
}

std::string_view targetingCaption() {
    return perRun<SandboxChoices>().arenaDebug ? "アリーナ式:ON" : "アリーナ式:OFF";
}

Button newTargetingSwitch(Group parent) {
    const Button button = newToolButton(parent, targetingCaption(), buttonSize, {});
    // The button is captured by value, because the handler runs long after this function has
    // returned.
    return button.onPress([button] {
        // A reference, so that the flip changes the stored choice and the caption read next
        // already shows it.
        bool& arenaDebug = perRun<SandboxChoices>().arenaDebug;
        arenaDebug = !arenaDebug;
        button.setText(targetingCaption());
    });
}

/// One star earned before, one just now, and one not at all.
void showMissions() {
    // The list passed below holds the result of each of these three missions in turn: 1, 2 and 0.
    const Record stage =
        Record::map({{"startype_1", 1}, {"startype_2", 2}, {"starvalue_2", 60}, {"startype_3", 3}, {"starvalue_3", 1}});
    const StageDetail detail = newStageDetailData(makePopupWindow({.width = 340, .height = 120}), stage,
                                                  Record::list({1, 2, 0}), StageDetailPart::Mission);
    detail.view.setY(-64);
    detail.missionTitle.setVisible(false);
}

} // namespace

void BattleSandbox::init(const Record&) {
    // Four cells 135 apart, from -202.5 to 202.5 around the centre, which leaves gaps of 10
    // between buttons 125 wide.
    constexpr Grid bar{.first = {screen::centerX - 202.5, 282}, .step = {135, 0}, .columns = 4};
    const Group page = newToolPage(root(), "バトルサンドボックス", "documents フォルダの2つのファイルで戦います");
    // Has to exist before `reload` runs at the end, since that fills it.
    rosters_ = newGroup(page);
    newToolButton(page, "再読み込み", buttonSize, [this] { reload(); }).at(bar.cell(0));
    newTargetingSwitch(page).at(bar.cell(1));
    newToolButton(page, "ミッション表示", buttonSize, showMissions).at(bar.cell(2));
    newToolButton(page, "バトル開始", buttonSize, [this] { fight(); }).at(bar.cell(3)).img().setFill(toolAccent);
    reload();
}

void BattleSandbox::reload() {
    team_ = loadUnits(teamFile);
    enemies_ = loadUnits(enemyFile);
    // Clears the old columns, which the new ones would otherwise be drawn over.
    rosters_.removeChildren();
    addRoster(newGroup(rosters_).at(screen::centerX - 135, 66), teamFile, team_);
    addRoster(newGroup(rosters_).at(screen::centerX + 135, 66), enemyFile, enemies_);
}

void BattleSandbox::fight() const {
    // Counts only filled slots, so a file with nothing but empty ones is refused too.
    if (unitsOf(team_).empty() || unitsOf(enemies_).empty()) {
        makeNotice("両軍にユニットが必要です");
        return;
    }
    // A battle of a single wave, whose one entry is the whole enemy record.
    const Record stage = Record::map({{"totalWave", 1}, {"wave_info", Record::list({enemies_})}});
    // The records go over as loaded, with their empty slots; `unitsOf` serves only the lists and
    // the check above.
    gm().setView("mode_battle", Record::map({{"battleType", "DEBUG"},
                                             {"team_data", team_},
                                             {"stage_data", stage},
                                             {"arenaDebug", perRun<SandboxChoices>().arenaDebug}}));
}

} // namespace torva::debuglua
