/*
 * Answers the hub's main button. A player with too much equipment is sent to the team or craft
 * screen, one whose overview lists no chapters goes straight to the main stage, and otherwise a
 * window opens with the character stories' row above the chapters. The window and its group of
 * rows come from two shared builders, so the character chooser can refill a window that is already
 * open. Choosing a chapter or a character closes the window before the next step runs.
 */
#include "scenes/quest/hub/chapter_list.hpp"

#include "core/game_state.hpp"
#include "core/scene_manager.hpp"
#include "core/sorting.hpp"
#include "core/units.hpp"
#include "platform/tween.hpp"
#include "scenes/common/guide/pointer.hpp"
#include "scenes/quest/hub/hub_guidance.hpp"
#include "scenes/quest/hub/pages.hpp"
#include "scenes/quest/rules/gates.hpp"
#include "scenes/quest/stagecraft.hpp"
#include "toolkit/button.hpp"
#include "toolkit/press.hpp"

#include <fmt/format.h>

namespace torva::quest {
namespace {

constexpr std::string_view rowsName = "listRows";

/// Counted from 0.
constexpr Point rowPlace(int index) {
    // Rows are 52 apart, starting at 25: index 0 stands at y 25 and index 2 at y 129.
    return {0, 25 + 52.0 * index};
}

void warnOfOverflow(Owner owner) {
    // Choices count from 1: the first label opens the item view of mode_team, and any other value
    // leads to mode_craft.
    const auto onSelect = [](int selected) {
        if (selected == 1)
            gm().setView("mode_team", Record::map({{"view", "item"}, {"backScene", "mode_quest"}}));
        else
            gm().setView("mode_craft");
    };
    showAlert(owner, "装備所持数がオーバーしています", {"装備一覧へ", "作業場へ"}, onSelect,
              {.colorList = {std::nullopt, secondChoiceColor}});
}

// A chapter without an image still gets a row, as a button that carries its name.
Node newChapterRow(Group rows, const Record& chapter) {
    if (chapter["image"].absent()) return makeGeneralButton(rows, "image/ui/tab_battle.png", chapter["name"].text());
    return setImage(rows, fmt::format("image/document/stage/{}.png", chapter["image"].text()));
}

void showChapters(QuestVisit& visit) {
    const CheckWindow window = openListWindow();
    const Group rows = newListWindowRows(window);
    Push(setImage(rows, "image/document/stage/story_chara.png").at(rowPlace(0)),
         [&visit, window] { openCharaStage(visit, window); });
    // Place 0 is taken by the characters' row, so the index is raised before use and the first
    // chapter lands at index 1, y 77.
    int index = 0;
    for (const Record& chapter : tableSort(visit.overview["chapters"], "no")) {
        const Node row = newChapterRow(rows, chapter);
        row.setPosition(rowPlace(++index));
        Push(row, [&visit, window, no = chapter["no"].integer(1)] {
            window.endFunc();
            removeTutoPointer();
            openMainStage(visit, no);
        });
    }
    // The tutorial's pointer is cut at a fixed place on the screen, which a row would leave if the
    // list scrolled.
    if (!tutorialCheck()) makeScrollable(rows, listWindowView);
    guideTutorialOnChapterList();
}

Group newCharaRow(Group rows, const Record& entry) {
    const Group row = newGroup(rows);
    const Record no = entry["chara_no"];
    setImage(row, "image/document/stage/story_chara2.png");
    setImage(row, charaIconPath(no)).sized(45, 45).at(92, 0);
    // The name is dark, and needs a light ground.
    newRoundedRect(row, 150, 20, 4).at(-28, 0).filled(grey(0.92));
    newText(row, _getMaster("chara_master", no)["name"].text(), {.size = 9, .color = black}).at(-28, 0).fitWidth(140);
    if (entry["batch"].isSet()) setImage(row, "image/ui/batch2.png").at(120, -16);
    return row;
}

} // namespace

void openChapterList(QuestVisit& visit) {
    // Comes before the look at the chapters, so the overflow also stops a player who would skip
    // the list.
    if (equipmentOverflows(USER_DATA())) {
        warnOfOverflow(visit.owner);
    } else if (visit.overview["chapters"].empty()) {
        openMainStage(visit);
    } else {
        // The window blurs what is on the screen, which must not include the pointer's veil.
        removeTutoPointer();
        showChapters(visit);
    }
}

CheckWindow openListWindow() {
    return makeGeneralCheckWindow({.upperY = -140, .lowerY = 140, .width = 400, .wipe = 0.8});
}

Group newListWindowRows(CheckWindow window) {
    // The group is found by its name, which lets a second call on the same window drop the old
    // rows before new ones are added.
    window.find(rowsName).remove();
    return newListContent(newGroup(window).named(rowsName), {0, -listWindowView.height / 2});
}

void showCharaChooser(CheckWindow window, const Record& stageList, std::function<void(int charaNo)> onChoice) {
    const Group rows = newListWindowRows(window);
    int index = 0;
    for (const Record& entry : stageList.valuesByKey()) {
        const Group row = newCharaRow(rows, entry).at(rowPlace(index)).withAlpha(0);
        // Each row waits 50 longer than the one above, so index 2 starts after 100. The index
        // moves on here, after the row has been placed.
        tween::to(row, {.time = 100, .delay = 50.0 * index++, .alpha = 1});
        Push(row, [window, onChoice, no = entry["chara_no"].integer()] {
            window.endFunc();
            onChoice(no);
        });
    }
    makeScrollable(rows, listWindowView);
}

} // namespace torva::quest
