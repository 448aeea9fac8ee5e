#pragma once

/// The workshop's share of the tutorial, and its help. Each does nothing when it is not due.
namespace torva::town {

void pointAtCreateMode();
void pointAtCreateButton();
/// Ends in the home scene.
void playAfterFirstCreation();

/// Gives whether it plays.
bool playSynthesisHelp();

} // namespace torva::town
