/*
 * Runs the use of a carried dish: the window slides in, `choose` marks a dish and puts the party
 * column into dish mode, a press on a member leads to `offer`, and a confirmed use goes to the
 * server through `serve`. Dishes are told apart by slot number, which fixes both the row's place
 * and what the request names. `open_` changes as soon as a slide begins, so it does not tell
 * whether the window has arrived.
 */
#include "scenes/quest/map/dish_window.hpp"

#include "core/game_state.hpp"
#include "core/request.hpp"
#include "scenes/quest/map/map_guidance.hpp"
#include "scenes/quest/requests.hpp"
#include "scenes/quest/rules/run.hpp"
#include "toolkit/dialog.hpp"
#include "toolkit/icon.hpp"
#include "toolkit/label.hpp"
#include "toolkit/motion.hpp"
#include "toolkit/press.hpp"
#include "toolkit/toast.hpp"
#include "toolkit/window.hpp"

namespace torva::quest {
namespace {

constexpr double parkedX = screen::width + 500;

Group newSelectionFrame(Group row, Node face) {
    const Group frame = newGroup(row).hidden();
    const Point corner{face.getWidth() / 2 + 2, face.getHeight() / 2 + 2};
    for (const double side : {-1, 1})
        setImage(frame, "image/ui/battle_frame.png")
            .anchored(anchor::topLeft)
            .at(corner * side)
            .rotated(side > 0 ? 180 : 0);
    return frame;
}

} // namespace

DishWindow::DishWindow(Group parent, PartyColumn& party, const Record& carried, int teamNo)
    : root_(makeGeneralWindow(parent, {.width = 374, .height = 236})), party_(party), teamNo_(teamNo) {
    touchOff(root_.at(parkedX, screen::centerY - 22));
    arrow_ = setImage(root_, "image/ui/Team_skill_Arrow.png").at(-165, 0).scaledBy(-1.5, 1.5).hidden();
    repeatMotionB(arrow_, 2000, {.x = -160});
    int slot = 0;
    for (const Record& entry : carried.valuesByKey()) {
        // Used entries count too, so that a slot number keeps naming the same place. Slots 1, 2
        // and 3 stand at -75, -25 and 25.
        ++slot;
        isCarried(entry) ? addDish(slot, entry[1]) : markUsed(slot);
    }
}

Group DishWindow::newRow(int slot) const {
    return newGroup(root_).at(0, -125 + 50.0 * slot);
}

void DishWindow::addDish(int slot, const Record& no) {
    const Group row = newRow(slot);
    const Record master = _getMaster("dinner_master", no);
    const Image face = setImage(row, "image/ui/Setting_Item1.png");
    newIcon(row, no, IconKind::Dinner).at(-105, 0).scaledBy(0.9);
    newLabel(row, master["name"].text(), 10, {-80, -10});
    newParagraph(row, master["info"].text(), 6, {-80, 0}, 210);
    Push(row, [this, dish = Dish{slot, master, row, newSelectionFrame(row, face)}] { choose(dish); });
}

void DishWindow::markUsed(int slot) const {
    setImage(newRow(slot), "image/ui/Setting_Item2.png");
}

void DishWindow::open() {
    open_ = true;
    // Stops a slide that may still be running the other way, which would pull against the new one.
    tween::cancel(root_);
    tween::to(root_, {.time = 500, .x = screen::centerX + 90, .easing = Easing::OutBack});
}

void DishWindow::close() {
    // A second call does nothing, so the party column's dish mode is not ended twice.
    if (!std::exchange(open_, false)) return;
    tween::cancel(root_);
    tween::to(root_, {.time = 500, .x = parkedX, .easing = Easing::InBack});
    arrow_.setVisible(false);
    party_.endDishMode();
}

void DishWindow::choose(const Dish& dish) {
    // A press can still land while the window slides out, and by then `open_` is false.
    if (!open_) return;
    // Hiding comes before showing: in the other order, choosing the same dish again would switch
    // its own frame off.
    chosenFrame_.setVisible(false);
    chosenFrame_ = dish.frame.shown(true);
    arrow_.setVisible(true);
    party_.setDishMode([this, dish](const Record& member) { offer(dish, member); });
    guideOnMap(root_, MapMoment::DishChosen);
}

void DishWindow::offer(const Dish& dish, const Record& member) {
    if (dishSuits(dish.master, member))
        return confirm(root_, "使用しますか？", [this, dish, member] { serve(dish, member); });
    makeNotice("使用できません");
    guideOnMap(root_, MapMoment::DishTried);
}

void DishWindow::serve(const Dish& dish, const Record& member) {
    requestDishUse(root_, teamNo_, dish.slot, member["no"].integer(), onSuccess([this, dish](const Reply& reply) {
                       // These changes wait for a successful reply. The window stays open with the
                       // slot marked used, and the empty handler means that a dish must be chosen
                       // anew.
                       makeNotice("使用しました。");
                       dish.row.remove();
                       markUsed(dish.slot);
                       arrow_.setVisible(false);
                       party_.setDishMode({});
                       party_.applyHp(reply["use_chara"]);
                       guideOnMap(root_, MapMoment::DishTried);
                   }));
}

} // namespace torva::quest
