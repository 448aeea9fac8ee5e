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
/// The player has pressed the slot chooser's button.
void completeAssignment();
void guideSheet();
void guideSidePanel(Owner panel);

} // namespace torva::team
