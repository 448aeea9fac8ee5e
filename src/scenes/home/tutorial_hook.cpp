#include "scenes/home/tutorial_hook.hpp"

#include "scenes/common/guide/guide_chain.hpp"
#include "scenes/common/guide/tutorial.hpp"

namespace torva::home {
namespace {

/// By their heights on the screen.
enum class SideButton { Quest = 64, Team = 144, Gacha = 184, Town = 224 };

constexpr std::pair<TutorialStep, SideButton> silentSteps[] = {
    {TutorialStep::VisitTown, SideButton::Town},     {TutorialStep::FirstBattle, SideButton::Quest},
    {TutorialStep::DrawGacha, SideButton::Gacha},    {TutorialStep::Equip, SideButton::Team},
    {TutorialStep::SecondBattle, SideButton::Quest}, {TutorialStep::OpenChapters, SideButton::Quest},
};

void pointAt(SideButton button) {
    const double y = static_cast<int>(button);
    makeTutoPointCiecle(
        {.hole = {screen::centerX + 247, y}, .xScale = 2.5, .yScale = 0.75, .mask = "mask_r", .fingerY = y + 26});
}

/// The hole is as wide as the head bar's shop button, so that the union's beside it stays veiled.
void pointAtShop() {
    makeTutoPointCiecle(
        {.hole = {screen::centerX + 113, 20}, .xScale = 0.58, .yScale = 0.7, .mask = "mask_r", .fingerY = 50});
}

void welcome(Owner scene) {
    const auto speech = std::make_shared<Group>();
    const Action moveOn = [scene, speech] {
        completeTutorialStep(TutorialStep::Welcome, scene, [speech] {
            speech->remove();
            pointAtShop();
        });
    };
    *speech = playGuide(scene, {{.key = "home1-1_1"}}, moveOn, GuideEnding::Stay);
}

} // namespace

void showTutorialHook(Owner scene) {
    if (atTutorialStep(TutorialStep::Welcome)) welcome(scene);
    // Both recruits are made in the shop; a home seen meanwhile, after a visit there has failed, leads back to it.
    if (atTutorialStep({TutorialStep::FirstRecruit, TutorialStep::SecondRecruit})) pointAtShop();
    if (atTutorialStep(TutorialStep::FirstAssignment))
        playGuide(scene, {{.key = "home1-2_1"}}, [] { pointAt(SideButton::Team); });
    for (const auto& [step, button] : silentSteps)
        if (atTutorialStep(step)) pointAt(button);
}

} // namespace torva::home
