#pragma once

#include "core/request.hpp"

/// The chain of states that leads a new player through the game. Each step belongs to the scenes that guide it.
namespace torva {

/// Named for what the player has to do next; the numbers are those that the server keeps.
enum class TutorialStep {
    EnterName = 0,
    Welcome = 10,
    FirstRecruit = 20,
    SecondRecruit = 30,
    FirstAssignment = 40,
    SecondAssignment = 50,
    VisitTown = 60,
    FirstBattle = 70,
    Craft = 90,
    DrawGacha = 100,
    Equip = 110,
    SecondBattle = 120,
    Debriefing = 130,
    OpenChapters = 140,
    Finished = 1000,
};

/// -1 before the login.
[[nodiscard]] int tutorialState();
[[nodiscard]] bool atTutorialStep(TutorialStep step);
[[nodiscard]] bool atTutorialStep(std::initializer_list<TutorialStep> anyOf);
[[nodiscard]] TutorialStep tutorialStepAfter(TutorialStep step);

/// When the player is at that step, moves on to the next and tells the server; at any other it does nothing and gives
/// false. `onSaved` runs when the reply arrives, whatever it holds.
///
///     completeTutorialStep(TutorialStep::VisitTown, *this, [] { gm().setView("mode_home"); });
bool completeTutorialStep(TutorialStep step, Owner owner = {}, Action onSaved = {});
/// The same for a step whose new state travels inside the request of the action itself.
bool completeTutorialStepWith(TutorialStep step, Request& request);
/// For an action whose success ends a lesson, sent with `Owner::application()` so that its reply always arrives: a
/// successful reply ends the step, also when the player has left meanwhile; the pointer goes and `onReply` runs only
/// while the owner lives. After a failure the pointer stays for another try.
///
///     requestCreation(Owner::application(), ..., endingTutorialStep(TutorialStep::Craft, window, show));
[[nodiscard]] OnReply endingTutorialStep(TutorialStep step, Owner owner, OnReply onReply);
/// Sets and saves any state, for the skip and for the branches outside the chain.
void saveTutorialState(int state, Owner owner = {}, Action onSaved = {});

} // namespace torva
