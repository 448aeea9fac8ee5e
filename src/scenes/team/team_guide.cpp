/*
 * Shows the tutorial's hints in the team scene by asking which step or state the player has
 * reached and answering with a pointer, a guide or nothing. A guide's follow-up then points at
 * something, goes home or saves the next state. The formation view and slot chooser ask for named
 * steps of the chain, while the sheet and the side panel compare the raw state number.
 */
#include "scenes/team/team_guide.hpp"

#include "core/scene_manager.hpp"
#include "scenes/common/guide/guide_chain.hpp"
#include "scenes/common/guide/tutorial.hpp"

namespace torva::team {
namespace {

using enum TutorialStep;

constexpr NaviPlacement naviOnRight{.speaker = {180, 20}};
// Divisor that turns a box's size into a pointer scale: a target 122 wide gets (122 + 6) / 64 = 2.
constexpr double holeSize = 64;

/// The states at which the sheet guides; all but one lie outside the chain.
enum SheetState { ShowEquipSlot = 80, ExplainSheet = 100, ShowSecondRow = 140, ExplainRows = 150, RowsExplained = 160 };

// Fits the hole around the target with a small margin and puts the finger below it. Where the box
// ends within 40 of the screen's bottom, the finger goes 14 above the box instead, with rotation
// 90.
void pointAt(Node target) {
    // Without this, the pointer of an earlier target would go on marking its old place.
    if (!target.alive()) return removeTutoPointer();
    const Bounds box = target.contentBounds();
    const bool nearBottom = box.bottom > screen::height - 40;
    makeTutoPointCiecle({.hole = box.center(),
                         .xScale = (box.width() + 6) / holeSize,
                         .yScale = (box.height() + 2) / holeSize,
                         .mask = "mask_r",
                         .fingerX = box.center().x - 20,
                         .fingerY = nearBottom ? box.top - 14 : box.bottom + 8,
                         .rotation = nearBottom ? 90.0 : 0.0});
}

void pointFromCenter(Point hole, double xScale, double yScale, double fingerY, double rotation = 0) {
    makeTutoPointCiecle({.hole = screen::center + hole,
                         .xScale = xScale,
                         .yScale = yScale,
                         .mask = "mask_r",
                         .fingerY = screen::centerY + fingerY,
                         .rotation = rotation});
}

void goHome() {
    gm().setViewWhenFree("mode_home");
}

std::vector<GuideStep> growthLesson() {
    std::vector<GuideStep> steps = numberedGuideSteps("team1-3_", 2, naviOnRight);
    steps.push_back(guideBanner("team1-3_3"));
    steps.push_back(guideBanner("team1-3_4"));
    steps.push_back({.key = "team1-3_5", .placement = naviOnRight});
    return steps;
}

} // namespace

void guideMainView() {
    if (!atTutorialStep({FirstAssignment, SecondAssignment, Equip})) return;
    // The hole fits the formation card, below the head bar, whose buttons would show through a taller one.
    makeTutoPointCiecle({.hole = screen::center + Point{162, 18}, .xScale = 1.3, .yScale = 4.1, .mask = "mask_r"});
}

void guideFormation(Owner owner, const FormationTargets& targets) {
    if (atTutorialStep(FirstAssignment)) {
        removeTutoPointer();
        // The row is captured by value, since `targets` is a reference that may be gone when the
        // guide ends; pointAt then copes with a row that has died meanwhile.
        playGuide(owner, numberedGuideSteps("team1-1_", 1, naviOnRight), [row = targets.vacantRow] { pointAt(row); });
    } else if (atTutorialStep(SecondAssignment)) {
        pointAt(targets.vacantRow);
    } else if (atTutorialStep(VisitTown)) {
        playGuide(owner, numberedGuideSteps("team1-2_", 2, naviOnRight), goHome);
    } else if (atTutorialStep(Equip)) {
        pointAt(targets.equipCell);
    } else if (atTutorialStep(SecondBattle)) {
        playGuide(owner, growthLesson(), goHome);
    }
}

void guideSlotChooser(Node button) {
    if (atTutorialStep({FirstAssignment, SecondAssignment})) pointAt(button);
}

bool assignmentEndsALesson() {
    return atTutorialStep({FirstAssignment, SecondAssignment});
}

// The second step is tried when the first reports that it was not completed, so one assignment
// ends at most one step.
void completeAssignment() {
    if (!completeTutorialStep(FirstAssignment)) completeTutorialStep(SecondAssignment);
}

void guideSheet() {
    switch (tutorialState()) {
    case ShowEquipSlot: pointFromCenter({-20, -80}, 0.8, 0.8, -50); break;
    case ShowSecondRow: pointFromCenter({-180, -50}, 3.2, 0.8, -20); break;
    // The state stays, since the chain's step of that number is the gacha's to complete.
    case ExplainSheet: playGuide(gm().visit(), numberedGuideSteps("team1-1_", 1), goHome); break;
    case ExplainRows:
        // The move to the team scene sits in the save's callback, so the scene opens again at
        // state 160 and does not repeat this lesson.
        playGuide(
            gm().visit(), numberedGuideSteps("team1-2_", 1),
            [] { saveTutorialState(RowsExplained, gm().visit(), [] { gm().setViewWhenFree("mode_team"); }); },
            GuideEnding::Stay);
        break;
    default: break;
    }
}

void guideSidePanel(Owner panel) {
    const int state = tutorialState();
    // State 161 plays its guide before the pointer appears; the ranges below point at once, both
    // ends included, so 31 and 173 show nothing.
    if (state == 161) {
        playGuide(panel, numberedGuideSteps("team1-3_", 1), [] { pointFromCenter({165, -80}, 3.2, 0.8, -50); });
    } else if (state == 20 || (state >= 32 && state <= 40) || (state >= 162 && state <= 172)) {
        pointFromCenter({180, 130}, 2, 1, 100, 80);
    }
}

} // namespace torva::team
