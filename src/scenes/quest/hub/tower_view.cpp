/*
 * Draws one floor of a tower: a curved ladder of floor icons with up and down arrows in the host,
 * and a tabbed sheet in the visit's `detailGroup`. `makeTowerView` empties both places, attaches a
 * new `TowerView` to a fresh root and lets it draw. A change of floor does not edit the standing
 * view: `showFloor` writes `now_stage` and calls `makeTowerView` again, handing over the old curve
 * position so that the ladder glides on from there.
 */
#include "scenes/quest/hub/tower_view.hpp"

#include "core/text_table.hpp"
#include "platform/clock.hpp"
#include "scenes/quest/hub/chapter_list.hpp"
#include "scenes/quest/hub/detail_sheet.hpp"
#include "scenes/quest/hub/sortie.hpp"
#include "scenes/quest/hub/stage_lists.hpp"
#include "scenes/quest/requests.hpp"
#include "scenes/quest/rules/selection.hpp"
#include "scenes/quest/stagecraft.hpp"
#include "toolkit/bezier.hpp"
#include "toolkit/label.hpp"
#include "toolkit/press.hpp"
#include "toolkit/tabs.hpp"

namespace torva::quest {
namespace {

// Distance between neighbouring icons in curve parameter. `restTime` and the transition must use
// the same value, or the shown floor would miss the focus.
constexpr double floorGap = 0.5;
constexpr int mostFloors = 1000;

/// Lower floors are nearer and so larger, and the one at the focus is the brightest.
void shapeFloorIcon(Group icon) {
    const double time = curveTime(icon);
    // The width is 1.6 - time, so 1.0 at time 0.6, with half of that as height. At exactly 1.6 it
    // would be zero, and 0.01 takes its place.
    const double scale = time == 1.6 ? 0.01 : 1.6 - time;
    icon.setScale(scale, scale / 2);
    // Brightness falls with the distance from the focus: at rest, with a gap of 0.5, the
    // neighbouring floors get 0.5 and those two away are black.
    for (const Node part : icon.children())
        part.setFill(grey(std::max(0.0, 1 - std::abs(curve::focus - time))));
}

class TowerView {
public:
    // `floor_` is read through the member `tower_`, as the parameter has been moved from by then.
    // This relies on `tower_` being declared before `floor_`.
    TowerView(QuestVisit& visit, Group root, Tower tower)
        : visit_(visit), root_(root), tower_(std::move(tower)), floor_(tower_.floors[shownFloor()]) {}

    void show(double defTime) {
        if (tower_.settings["max_stage"].present() && tower_.progress["new_stage"].present()) addLadder(defTime);
        const int floorNo = floor_["stage_no"].integer();
        addArrow(-55, floorNo + 1, floorNo < highestOpenFloor()).named("floorUp");
        addArrow(-5, floorNo - 1, floorNo > 1).rotated(180).named("floorDown");
        addTabs();
    }

private:
    [[nodiscard]] int shownFloor() const { return tower_.progress["now_stage"].integer(1); }
    [[nodiscard]] int highestOpenFloor() const { return tower_.progress["new_stage"].integer(); }
    [[nodiscard]] int attempts() const { return tower_.progress["battle_times"].integer(); }
    /// The parameter of the lowest icon while the shown floor stands at the focus.
    [[nodiscard]] double restTime() const { return curve::focus - floorGap * (shownFloor() - 1.0); }

    void addLadder(double defTime) const {
        const Group ladder = newGroup(root_);
        std::vector<Node> icons;
        // Runs one past the floors: a `max_stage` of 50 gives 51 icons, numbered 1 to 50, with
        // index 50 left bare.
        for (int floor = 0; floor <= std::min(tower_.settings["max_stage"].integer(), mostFloors); ++floor) {
            icons.push_back(newGroup(ladder).withScale(0.01));
            const Group icon = asGroup(icons.back());
            setImage(icon, "image/ui/home_icon.png");
            // The one icon beyond the floors is the roof. The icon is squashed into an ellipse lying on the floor,
            // and the number stands up out of it at its full height, so that it reads.
            if (floor < tower_.settings["max_stage"].integer())
                newText(icon, std::to_string(floor + 1), {.size = 40, .color = white}).fitWidth(70).scaledBy(1, 2);
        }
        // The gap sets icon i 0.5 * i beyond the lowest one. For floor 3 the lowest icon ends 1.0
        // before the focus, which puts index 2, numbered 3, right on it.
        bezierCurveTransition(
            icons, {{100, 100}, {-45, 75}, {-45, -175}, {100, -150}},
            {.time = 700, .start = defTime, .end = restTime(), .gap = floorGap, .easing = Easing::OutExpo});
        onFrame(ladder, [icons] {
            for (const Node icon : icons)
                shapeFloorIcon(asGroup(icon));
        });
    }

    Image addArrow(double y, int toFloor, bool enabled) {
        const Image arrow = setImage(root_, "image/ui/fusion_arrow.png").at(100, y).scaledBy(1.3);
        if (enabled)
            Push(arrow.filled({0, 1, 1}), [this, toFloor] { showFloor(toFloor); });
        else
            arrow.filled(grey(0.6)).changeEffect();
        return arrow;
    }

    void showFloor(int floorNo) {
        if (tower_.floors[floorNo].absent()) return;
        // Taken before `now_stage` changes, since `restTime` reads it. Going from floor 3 to 4,
        // the new ladder starts at focus - 1.0 and ends at focus - 1.5.
        const double from = restTime();
        tower_.progress.set("now_stage", floorNo);
        makeTowerView(visit_, root_.parent(), tower_, from);
    }

    void addTabs() {
        const auto newTab = [this](double x, std::string_view label) {
            return makeGeneralButton(visit_.detailGroup, "image/ui/menu_btnex.png", label, {.size = 10}).at(x, -140);
        };
        // Must exist before the tabs, whose actions both begin by emptying it.
        tabBody_ = newGroup(visit_.detailGroup);
        TabGroup()
            .add(newTab(-30, getTextData(text::details)), [this] { showFloorTab(); })
            .add(newTab(30, "初回報酬"), [this] { showFirstRewardTab(); })
            .select(0);
    }

    [[nodiscard]] Prizes floorPrizes() const {
        // A closed floor shows no prizes at all. Otherwise the first-clear rewards stand ahead of
        // the drops, and are left out once `stage_clear` is set.
        if (floor_["stage_close"].isSet()) return {};
        Prizes prizes = floor_["stage_clear"].isSet() ? Prizes() : itemsAndBoosters(floor_["first_reward"], true);
        std::ranges::copy(itemsAndBoosters(floor_["drop"]), std::back_inserter(prizes));
        return prizes;
    }

    void showFloorTab() {
        tabBody_.removeChildren();
        const Group sheet = newDetailSheet(tabBody_, floor_["name"].text(), floor_["info"].text(), floorPrizes());
        start_ = StartButton(sheet, 123, [this] { pressStart(); });
        showAttempts();
        Push(setImage(sheet, "image/ui/Arena_change.png").at(110, 123), [this] { openFloorList(); });
    }

    void showAttempts() const {
        start_.showAttempts(attempts());
        start_.setGreyed(attempts() <= 0);
    }

    void pressStart() {
        // With none left, the press leads to the restore offer instead. A restore stores the new
        // count and refreshes the button in place, without rebuilding the floor.
        if (attempts() > 0) return prepareSortie(visit_, {"EVENT_TOWER", floor_["stage_no"]});
        offerAttemptRestore(
            root_, tower_.settings["continue_cost"].integer(),
            [this](OnReply onReply) { requestTowerRestore(root_, std::move(onReply)); },
            [this](int times) {
                tower_.progress.set("battle_times", times);
                showAttempts();
            });
    }

    void openFloorList() {
        const CheckWindow window = openListWindow();
        const Group rows = newListWindowRows(window);
        addStageButtons(rows, tower_.floors, {"image/ui/tab_battle.png"}, [this, window](const Record& floor) {
            window.endFunc();
            showFloor(floor["stage_no"].integer());
        });
        makeScrollable(rows, listWindowView);
    }

    void showFirstRewardTab() const {
        tabBody_.removeChildren();
        RewardBlocks blocks(newFadingGroup(tabBody_), {0, -115}, {300, 250});
        for (const Record& floor : byStageNo(tower_.floors)) {
            const int floorNo = floor["stage_no"].integer();
            // With a `new_stage` of 7, floors 1 to 6 are greyed, floor 7 alone passes true as the
            // last argument, and 8 upwards stay plain.
            const Group block = blocks.add(itemsAndBoosters(floor["first_reward"]),
                                           {.greyed = floorNo < highestOpenFloor()}, floorNo == highestOpenFloor());
            newDivider(block, 0);
            newLabel(block, floor["name"].text(), 8, {-130, 12});
        }
        blocks.finish();
    }

    QuestVisit& visit_;
    Group root_;
    Tower tower_;
    Record floor_;
    Group tabBody_;
    StartButton start_;
};

} // namespace

void makeTowerView(QuestVisit& visit, Group host, const Tower& tower, double defTime) {
    // Both are cleared together: the tabs in `detailGroup` call into the view attached to the old
    // root, so neither half may stay without the other.
    visit.detailGroup.removeChildren();
    host.removeChildren();
    const Group root = newGroup(host);
    root.attach<TowerView>(visit, root, tower).show(defTime);
}

} // namespace torva::quest
