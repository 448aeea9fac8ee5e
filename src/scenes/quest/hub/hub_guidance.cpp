/*
 * Puts up the pointers and spoken guides of the hub, the chapter list and the stage page. The
 * tutorial functions first test the player's step and do nothing at the others, while the
 * first-visit guides are handed to playFirstVisitGuide under a screen name. Two steps are
 * completed here: OpenChapters by the chapter list, and Debriefing by the hub.
 */
#include "scenes/quest/hub/hub_guidance.hpp"

#include "core/scene_manager.hpp"
#include "scenes/common/guide/guide_chain.hpp"
#include "scenes/common/guide/tutorial.hpp"

namespace torva::quest {
namespace {

using enum TutorialStep;

void pointAtMainButton() {
    // The hole fits the main quests' card, below the head bar, whose buttons would show through a taller one.
    makeTutoPointCiecle({.hole = screen::center + Point{162, 16}, .xScale = 1.3, .yScale = 3.9, .mask = "mask_r"});
}

/// Level with the side menu's second button, so that the team's below it stays veiled.
void pointAtWorkshop() {
    makeTutoPointCiecle(
        {.hole = {screen::centerX + 267, 104}, .xScale = 2, .yScale = 0.75, .mask = "mask_r", .fingerY = 130});
}

void debrief(Owner owner) {
    // The nested callbacks keep the order: the guide's four steps, then the completion of
    // Debriefing, then the move to mode_home.
    playGuide(owner, numberedGuideSteps("home1-3_", 4),
              [owner] { completeTutorialStep(Debriefing, owner, [] { gm().setViewWhenFree("mode_home"); }); });
}

} // namespace

void guideTutorialOnHub(Owner owner, bool chaptersShown) {
    // The hub may have opened the chapter list before this call, and a pointer at the main button
    // would then compete with the list's own.
    if (!chaptersShown && atTutorialStep({FirstBattle, SecondBattle, OpenChapters})) pointAtMainButton();
    if (atTutorialStep(Craft)) playGuide(owner, numberedGuideSteps("quest1-1_", 2), pointAtWorkshop);
    if (atTutorialStep(Debriefing)) debrief(owner);
}

void guideTutorialOnChapterList() {
    if (!atTutorialStep({FirstBattle, SecondBattle, OpenChapters})) return;
    makeTutoPointCiecle({.hole = screen::center + Point{0, -58},
                         .xScale = 4.2,
                         .yScale = 0.9,
                         .mask = "mask_r",
                         .fingerY = screen::centerY - 30});
    // Showing the list is enough to complete the step; no press on a row is awaited.
    completeTutorialStep(OpenChapters);
}

void guideTutorialOnStagePage() {
    // OpenChapters is left out, since that step is completed at the chapter list already.
    if (!atTutorialStep({FirstBattle, SecondBattle})) return;
    makeTutoPointCiecle({.hole = screen::center + Point{-102, 135},
                         .xScale = 1.7,
                         .yScale = 0.7,
                         .mask = "mask_r",
                         .fingerX = screen::centerX - 52,
                         .fingerY = screen::centerY + 100,
                         .rotation = 260,
                         .flip = FingerFlip::Horizontal});
}

void guideFirstHubVisit(Owner owner) {
    // One x offset for each step. The array's length also sets the number of steps, so a sixth
    // value would ask for a sixth line.
    constexpr double fingerX[] = {130, 130, 70, 0, 0};
    std::vector<GuideStep> steps = numberedGuideSteps("quest-", std::ssize(fingerX), naviBehindBox);
    for (std::size_t i = 0; i < steps.size(); ++i)
        steps[i].finger = GuideFinger{screen::center + Point{fingerX[i], 30}};
    playFirstVisitGuide(owner, "quest", std::move(steps));
}

void guideFirstPageVisit(Owner owner, std::string_view screen, std::string_view keyPrefix) {
    std::vector<GuideStep> steps = numberedGuideSteps(keyPrefix, 2, naviBehindBox);
    steps.push_back(guideBanner(std::string(keyPrefix) + "3"));
    playFirstVisitGuide(owner, screen, std::move(steps));
}

} // namespace torva::quest
