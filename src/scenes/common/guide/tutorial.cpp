/*
 * Keeps the player's place in the tutorial as a single number in USER_DATA and moves it along a
 * fixed chain of steps. Each move writes the number locally and puts the same number into a
 * request, either one made here or one that the caller is about to send. The complete functions
 * first compare the present state with the step they are given, so a repeated call for a step
 * already left changes nothing.
 */
#include "scenes/common/guide/tutorial.hpp"

#include "core/game_state.hpp"
#include "scenes/common/guide/pointer.hpp"

#include <algorithm>

namespace torva {
namespace {

constexpr int saveStateCode = 305;
constexpr const char* stateKey = "tutorialState";

using enum TutorialStep;
// Has to stay in ascending order of the enum's numbers, because tutorialStepAfter searches it by
// halves.
constexpr std::array chain{EnterName,  Welcome,      FirstRecruit, SecondRecruit, FirstAssignment, SecondAssignment,
                           VisitTown,  FirstBattle,  Craft,        DrawGacha,     Equip,           SecondBattle,
                           Debriefing, OpenChapters, Finished};

void setState(int state, Request& request) {
    USER_DATA().set(stateKey, state);
    request.number(stateKey, state);
}

} // namespace

int tutorialState() {
    // The fallback of -1 equals no step, so every atTutorialStep question is answered with false
    // until a state is known.
    return USER_DATA()[stateKey].integer(-1);
}

bool atTutorialStep(TutorialStep step) {
    return tutorialState() == static_cast<int>(step);
}

bool atTutorialStep(std::initializer_list<TutorialStep> anyOf) {
    return std::ranges::any_of(anyOf, [](TutorialStep step) { return atTutorialStep(step); });
}

TutorialStep tutorialStepAfter(TutorialStep step) {
    // Takes the first step with a greater number, so gaps do no harm: FirstBattle (70) gives Craft
    // (90). Finished has nothing above it and gives itself.
    const auto next = std::ranges::upper_bound(chain, step);
    return next == chain.end() ? Finished : *next;
}

bool completeTutorialStep(TutorialStep step, Owner owner, Action onSaved) {
    if (!atTutorialStep(step)) return false;
    saveTutorialState(static_cast<int>(tutorialStepAfter(step)), owner, std::move(onSaved));
    return true;
}

bool completeTutorialStepWith(TutorialStep step, Request& request) {
    if (!atTutorialStep(step)) return false;
    setState(static_cast<int>(tutorialStepAfter(step)), request);
    return true;
}

OnReply endingTutorialStep(TutorialStep step, Owner owner, OnReply onReply) {
    return [step, owner = std::move(owner), onReply = std::move(onReply)](const Reply& reply) {
        // Comes before the owner is looked at, so the step is saved even when the window has gone.
        // A failed reply stops at the first condition and leaves the state as it was.
        const bool ended = reply.ok() && completeTutorialStep(step);
        if (!owner.alive()) return;
        if (ended) removeTutoPointer();
        if (onReply) onReply(reply);
    };
}

void saveTutorialState(int state, Owner owner, Action onSaved) {
    Request request{saveStateCode};
    // Must be asked before setState, which overwrites the very state that this compares.
    if (atTutorialStep(EnterName) && state == static_cast<int>(Welcome)) request.quietly();
    setState(state, request);
    // Always with a callback, since only such a request is sent again after a network failure.
    send(owner, request.onDropped(onSaved), [onSaved](const Reply&) {
        if (onSaved) onSaved();
    });
}

} // namespace torva
