/*
 * Shows the class levels, materials and coins that an upper class takes, and lets the player open
 * it. What is missing is worked out once, when the window is built, and decides what the open
 * button does. With nothing missing it asks for confirmation and hands the window to the caller;
 * otherwise it shows a notice about the obstacle. The helpers draw the two halves of the panel.
 */
#include "scenes/team/growth/class_requirements.hpp"

#include "core/game_state.hpp"
#include "core/settings.hpp"
#include "core/text_table.hpp"
#include "core/units.hpp"
#include "scenes/team/growth/growth_parts.hpp"
#include "scenes/team/growth/protagonist_screen.hpp"
#include "scenes/team/growth/rules/classes.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/icon.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"

namespace torva::team {
namespace {

// Keys of the text table, passed to getTextData().
enum TextNo {
    MaterialsShortText = 4005,
    CoinsShortText = 4006,
    LevelsText = 4025,
    MaterialsText = 4026,
    OpenText = 4027,
    QuestionText = 4028,
    LevelsShortText = 4030,
};

void addLevels(Group panel, const Record& upperClass) {
    newText(panel, getTextData(LevelsText), {.size = 10, .color = white}).at(0, -94);
    // Starting at -40 in steps of 80 centres two requirements, at -40 and 40.
    double x = -40;
    for (const ClassRequirement& requirement : requirementsOf(upperClass)) {
        setImage(panel, classIconPath(requirement.classNo)).sized(44, 44).at(x, -62);
        newText(panel, "Lv" + std::to_string(requirement.level),
                {.size = 15, .color = requirement.met() ? white : shortColor})
            .at(x, -30);
        x += 80;
    }
}

void addPrice(Group panel, const Record& upperClass) {
    newText(panel, getTextData(MaterialsText), {.size = 12, .color = white}).at(0, -2);
    // Centres the row of icons 50 apart: one cost stands at 0, three at -50, 0 and 50.
    double x = -25.0 * (upperClass["cost"].size() - 1);
    for (const Record& cost : upperClass["cost"].valuesByKey()) {
        // In a cost entry, field 1 is the item and field 2 the amount.
        newIcon(panel, cost[1], IconKind::Item, {.showInfo = true, .costNum = cost[2].number()}).at(x, 34);
        x += 50;
    }

    const Group bar = newGroup(panel).at(0, 84);
    // Owning exactly the price is enough: at a price of 500, a stock of 500 stays white and 499
    // turns red.
    const bool lacking = itemCount(ITEM_NO_COIN) < upperClass["coin"].number();
    newRect(bar, 150, 15).filled(black.withAlpha(0.8));
    setImage(bar, itemIconPath(ITEM_NO_COIN)).sized(15, 15).at(-67, 0);
    newFigure(bar, upperClass["coin"].text(), 10, {70, 0}).filled(lacking ? Color{1, 0, 0.1} : white);
}

// Whatever is neither levels nor coins counts as materials, None included, so it must be called
// only when there is an obstacle.
TextNo toastOf(ClassObstacle obstacle) {
    if (obstacle == ClassObstacle::Levels) return LevelsShortText;
    return obstacle == ClassObstacle::Coins ? CoinsShortText : MaterialsShortText;
}

} // namespace

void openClassRequirements(const Record& upperClass, std::function<void(Group window)> onConfirm) {
    const FullScreenWindow window = openFullScreenWindow(
        {.blurTint = std::nullopt, .dim = 0.8, .fadeIn = 100, .startAlpha = 0.1, .backButton = false});
    const Record no = upperClass["chara_no"];
    setImage(window, "image/document/chara/chr_" + no.text() + ".png").at(-150, 32);

    const Group panel = newGroup(window).at(115, 0);
    setImage(panel, "image/ui/growth/requirements.png");
    newText(panel, _getMaster("chara_master", no)["name"].text(), {.size = 30, .color = white, .font = headingFont})
        .at(0, -126)
        .fitWidth(210);
    addLevels(panel, upperClass);
    addPrice(panel, upperClass);

    const ClassObstacle obstacle = classObstacle(upperClass);
    const Button open = makeGeneralButton(panel, "image/ui/Arena_btn1.png", getTextData(OpenText), {.size = 15});
    open.at(0, 122).named("decide");
    if (obstacle == ClassObstacle::None)
        open.onPress([window, onConfirm = std::move(onConfirm)] {
            // The inner handler copies onConfirm instead of moving it, so the button still works
            // after a confirmation was declined.
            confirm(window, getTextData(QuestionText), [window, onConfirm] { onConfirm(window); });
        });
    else
        open.onPress([obstacle] { makeNotice(getTextData(toastOf(obstacle))); }).changeEffect();

    // The window was opened without its standard back button, and this one stands in for it. It
    // removes the window without calling onConfirm.
    Push(setImage(window, "image/ui/SideUI_Back.png").at(screen::centerX - 20, 132).named("back"),
         [window] { window.remove(); });
}

} // namespace torva::team
