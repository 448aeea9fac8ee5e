/*
 * Builds the popup that lists a run's gathered items and offers to end the run. The list is filled
 * once from `run` while the window opens, and no handler keeps a reference to it. Closing the
 * window leads to `onStay`; the button sends the retreat request, and only its success leads on to
 * the quest hub.
 */
#include "scenes/quest/map/retreat_window.hpp"

#include "core/request.hpp"
#include "core/scene_manager.hpp"
#include "scenes/quest/requests.hpp"
#include "scenes/quest/stagecraft.hpp"
#include "toolkit/button.hpp"
#include "toolkit/icon.hpp"
#include "toolkit/popup.hpp"

namespace torva::quest {
namespace {

void addGatheredItems(Group popup, const Run& run) {
    const auto drops = run.mergedDrops();
    if (drops.empty()) return;
    const Group grid = newListContent(popup, {0, -48});
    const auto addIcon = [grid](const Record& no, const IconOptions& options) {
        // The number of icons already in the grid gives the next cell, four to a row. Cell 5 falls
        // in column 1 of row 1, at (-25, 72). The bonus items carry on from the last ordinary one.
        const int cell = grid.childCount();
        return newIcon(grid, no, IconKind::Item, options).at(-75 + 50 * (cell % 4), 22 + 50 * (cell / 4));
    };
    for (const auto& [no, count] : drops)
        addIcon(no, {.count = count});
    for (const Record& bonus : run.specialDrops.values())
        addIcon(bonus[1], {.count = bonus[2].number(), .numColor = Color{1, 0.4, 0.4}})
            .showText("bonus", {.position = {0, -17}, .size = 8, .color = black, .outline = outlineWhite});
    // The view is wider than the popup, within which its bar has to stand.
    ScrollBar bar = scrollbar::normal;
    bar.inset += 55;
    makeScrollable(grid, {370, 110}, bar);
}

} // namespace

void openRetreatWindow(const Run& run, Action onStay) {
    const Popup popup = makePopupWindow({.position = screen::center,
                                         .width = 300,
                                         .height = 200,
                                         .closeMode = CloseMode::CornerButton,
                                         .onClose = std::move(onStay)});
    newText(popup, "撤退", {.size = 20, .color = white}).at(0, -82);
    newText(popup, "以下のアイテムを取得して撤退しますか？", {.size = 12, .color = white}).at(0, -58);
    addGatheredItems(popup, run);
    makeGeneralButton(popup, "image/ui/Search_BTN1.png", "撤退").at(0, 80).withScale(0.9).onPress([popup] {
        // The popup stays open until the retreat has succeeded, so after a failed request the
        // player can still press again or stay.
        requestRetreat(gm().visit(), onSuccess([popup](const Reply&) {
                           popup.remove();
                           gm().setViewWhenFree("mode_quest");
                       }));
    });
}

} // namespace torva::quest
