#pragma once

#include "platform/node.hpp"

/// The tutorial's steps in the team scene. Each does nothing at a state that is not its own.
namespace torva::team {

void guideMainView();

/// What the formation view offers the pointer; a dead handle leaves the player unguided.
struct FormationTargets {
    Node vacantRow;
    Node equipCell;
};

/// Once the view stands.
void guideFormation(Owner owner, const FormationTargets& targets);
void guideSlotChooser(Node button);
/// Whether a member set now by the slot chooser's button ends a lesson.
[[nodiscard]] bool assignmentEndsALesson();
/// Ends that lesson's step. It runs once the server has taken the member, also when the reply finds the view gone.
void completeAssignment();
void guideSheet();
void guideSidePanel(Owner panel);

} // namespace torva::team
