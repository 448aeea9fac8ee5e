/*
 * Places the tutorial's pointer and plays its guides at the points where the gacha scene calls in.
 * The functions test the current tutorial step themselves, so the scene can call them on every
 * pass without knowing the lesson's state. While the step is DrawGacha, the pointer moves from the
 * logos to the roll button and on to the confirmation; a roll that went through, or a shortage,
 * completes the step.
 */
#include "scenes/shop/gacha/guidance.hpp"

#include "core/scene_manager.hpp"
#include "scenes/common/guide/guide_chain.hpp"
#include "scenes/common/guide/tutorial.hpp"

namespace torva::shop::gacha {
namespace {

/// The hole is measured from the screen's centre.
void pointAt(TutoPointer pointer) {
    pointer.hole = screen::center + pointer.hole;
    pointer.mask = "mask_r";
    makeTutoPointCiecle(pointer);
}

void debrief(Owner scene) {
    // The callback needs the group that playGuide has yet to return, so both share a holder that
    // is filled afterwards.
    const auto guide = std::make_shared<Group>();
    const auto pointOnwards = [guide] {
        guide->remove();
        // pointAt adds the centre, which cancels the subtraction: the hole lies at y 150 whatever
        // the screen's height.
        pointAt({.hole = {255, 150 - screen::centerY}, .xScale = 2.1, .yScale = 0.8, .fingerY = 180});
    };
    *guide = playGuide(
        scene, numberedGuideSteps("gacha1-1_", 2),
        [scene, pointOnwards] { completeTutorialStep(TutorialStep::Debriefing, scene, pointOnwards); },
        GuideEnding::Stay);
}

} // namespace

void guideView(Owner scene) {
    if (atTutorialStep(TutorialStep::SecondBattle))
        pointAt({.hole = {-130, 8},
                 .xScale = 12,
                 .yScale = 5,
                 .fingerX = screen::centerX + 30,
                 .fingerY = screen::centerY + 80,
                 .rotation = 80});
    if (atTutorialStep(TutorialStep::Debriefing)) debrief(scene);
    playFirstVisitGuide(scene, "gacha", numberedGuideSteps("gacha2-", 2, naviBehindBox));
}

void guideList(Owner scene, bool logosShown) {
    if (atTutorialStep(TutorialStep::DrawGacha) && logosShown) pointAt({.hole = {-4, -3}, .xScale = 4, .fingerY = 234});
    if (atTutorialStep(TutorialStep::Equip))
        playGuide(scene, numberedGuideSteps("gacha-1_", 2), [] { gm().setViewWhenFree("mode_home"); });
}

// Also called when the confirmation closes; once the roll has completed the step, the test makes
// that call do nothing.
void guideDetail() {
    if (!atTutorialStep(TutorialStep::DrawGacha)) return;
    pointAt({.hole = {0, -7},
             .xScale = 10,
             .yScale = 5.75,
             .fingerX = screen::centerX + 80,
             .fingerY = screen::centerY + 130});
}

void guideConfirmation() {
    if (atTutorialStep(TutorialStep::DrawGacha))
        pointAt({.hole = {55, 42}, .xScale = 1.2, .yScale = 0.5, .fingerY = screen::centerY + 72});
}

void guideShortage(Owner scene, Node window) {
    if (!atTutorialStep(TutorialStep::DrawGacha)) return;
    window.onRemove(scene.bind([scene] {
        if (gm().switching()) return;
        removeTutoPointer();
        completeTutorialStep(TutorialStep::DrawGacha, scene, [] { gm().setViewWhenFree("mode_home"); });
    }));
}

void guideRolled(Owner scene) {
    // The completion stands first so that it happens even without the scene; removing the pointer
    // waits for a living one.
    if (completeTutorialStep(TutorialStep::DrawGacha) && scene.alive()) removeTutoPointer();
}

void guideResult() {
    if (atTutorialStep(TutorialStep::Debriefing))
        pointAt({.hole = {-80, 110}, .xScale = 1.5, .yScale = 0.6, .fingerY = screen::centerY + 90, .rotation = 80});
}

} // namespace torva::shop::gacha
