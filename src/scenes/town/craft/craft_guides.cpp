/*
 * Decides when the workshop's tutorial pointers and guides are due, and lays them out. The
 * tutorial functions return at once unless the player is at their step, so callers can call them
 * unconditionally; the synthesis help leaves that decision to playFirstVisitGuide and passes its
 * answer on.
 */
#include "scenes/town/craft/craft_guides.hpp"

#include "core/scene_manager.hpp"
#include "scenes/common/guide/guide_chain.hpp"
#include "scenes/common/guide/tutorial.hpp"

namespace torva::town {

void pointAtCreateMode() {
    if (!atTutorialStep(TutorialStep::Craft)) return;
    // The hole fits the crafting card, below the head bar, whose buttons would show through a taller one.
    makeTutoPointCiecle({.hole = screen::center + Point{160, 16}, .xScale = 1.3, .yScale = 4.28, .mask = "mask_r"});
}

void pointAtCreateButton() {
    if (!atTutorialStep(TutorialStep::Craft)) return;
    // The finger has its own position, 31 across and 35 up or down from the hole's centre, so
    // moving the hole does not move it.
    makeTutoPointCiecle({.hole = screen::center + Point{-211, 135},
                         .xScale = 1.4,
                         .yScale = 0.5,
                         .mask = "mask_r",
                         .fingerX = screen::centerX - 180,
                         .fingerY = screen::centerY + 100,
                         .rotation = 260,
                         .flip = FingerFlip::Horizontal});
}

void playAfterFirstCreation() {
    if (!atTutorialStep(TutorialStep::DrawGacha)) return;
    std::vector<GuideStep> steps = numberedGuideSteps("craft-1_", 6);
    // Indexes count from zero: this turns the third of the six steps into a banner under the same
    // key.
    steps[2] = guideBanner(steps[2].key);
    playGuide(gm().visit(), std::move(steps), [] { gm().setViewWhenFree("mode_home"); });
}

bool playSynthesisHelp() {
    std::vector<GuideStep> steps = numberedGuideSteps("craft_union-", 6, naviBehindBox);
    steps[1].finger = GuideFinger{screen::center + Point{210, -100}};
    steps[2].finger = GuideFinger{screen::center + Point{-130, -5}};
    // The banner follows the six numbered steps, so its key ends in 7; a change to the count above
    // must change it too.
    steps.push_back(guideBanner("craft_union-7"));
    return playFirstVisitGuide(gm().visit(), "craft_union", std::move(steps));
}

} // namespace torva::town
