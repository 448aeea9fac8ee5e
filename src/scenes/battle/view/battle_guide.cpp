#include "scenes/battle/view/battle_guide.hpp"

#include "platform/display.hpp"
#include "scenes/common/guide/guide_chain.hpp"
#include "scenes/common/guide/tutorial.hpp"

namespace torva::battle {
namespace {

constexpr int firstBattleLines = 20;
constexpr int firstBlurredLine = 19;

struct Pointing {
    int line;
    GuideFinger finger; ///< From the screen's centre.
};
/// At the first member's HP, auto switch, charge and picture, the order of action and the speed switch.
constexpr Pointing pointings[] = {
    {4, {{-140, 130}}},      {6, {{-190, 115}, 110}}, {8, {{-115, 115}, 110}},
    {10, {{-190, 75}, 110}}, {12, {{230, -25}}},      {14, {{-205, 115}, 250, FingerFlip::Horizontal}},
};

std::vector<GuideStep> firstBattleSteps() {
    // The box keeps clear of the plates that the lines are about.
    NaviPlacement overField = naviOnLeft;
    overField.box = Point{54, 22};
    std::vector<GuideStep> steps = numberedGuideSteps("battle1-1_", firstBattleLines, overField);
    for (const auto& [line, finger] : pointings)
        steps[line - 1].finger = {screen::center + finger.position, finger.rotation, finger.flip};
    for (int line = firstBlurredLine; line <= firstBattleLines; ++line) {
        steps[line - 1].placement = {};
        steps[line - 1].blurred = true;
    }
    return steps;
}

} // namespace

void guideTurn(Owner owner, int turnNo, BattleHold& hold) {
    if (turnNo != 1) return;
    if (atTutorialStep(TutorialStep::FirstBattle)) hold.keepWhile(playGuide(owner, firstBattleSteps()));
    if (atTutorialStep(TutorialStep::SecondBattle))
        hold.keepWhile(playGuide(owner, numberedGuideSteps("battle1-2_", 3)));
}

void completeTutorialBattle() {
    if (!completeTutorialStep(TutorialStep::FirstBattle)) completeTutorialStep(TutorialStep::SecondBattle);
}

} // namespace torva::battle
